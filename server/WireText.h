#pragma once

#include <string>
#include <string_view>

/// The game never decodes the escapes of a JSON text and cuts it at the first quote. So what we send must need no
/// escape, but for the line break, which the game knows as \r\n.
namespace luminar::server {

/// Whether it is UTF-8 without quotes and backslashes that `IsShownText` accepts.
bool IsPlainText(std::string_view text);
/// Drops all that is not plain.
std::string ToPlainText(std::string_view text);

/// An operator's message as the game can show it: line breaks (real, or typed as \n) become CR LF, and quotes and
/// backslashes their full-width forms.
std::string ToMessageText(std::string_view text);

}  // namespace luminar::server
