/*
 * Strips or replaces the characters that would need an escape in JSON.
 */
#include "server/WireText.h"

#include "base/Text.h"
#include "server/text/ShownText.h"

namespace luminar::server {

bool IsPlainText(std::string_view text) {
    return ToPlainText(text) == text;
}

std::string ToPlainText(std::string_view text) {
    std::string plain(text);
    // Going byte by byte cannot split a character, since in UTF-8 these two values occur only as
    // themselves.
    std::erase_if(plain, [](char byte) { return byte == '"' || byte == '\\'; });
    return ToShownText(plain);
}

std::string ToMessageText(std::string_view text) {
    // Typed \n is turned into a break first, because the next step would make its backslash
    // full-width. That step in turn precedes `ToPlainText`, which would drop the quotes.
    std::vector<std::string> lines = Split(ReplaceAll(text, "\\n", "\n"), '\n');
    for (std::string& line : lines) line = ToPlainText(ReplaceAll(ReplaceAll(line, "\"", "＂"), "\\", "＼"));
    return Join(lines, "\r\n");
}

}  // namespace luminar::server
