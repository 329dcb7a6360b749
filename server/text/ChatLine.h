#pragma once

#include <span>
#include <string>
#include <string_view>

namespace luminar::server {

/// Whether the service keeps a line of chat from the room for what it says. A line longer than any game sends is
/// refused unread. Any other is read as sent and as the other games show it, cut to the longest line that they show:
/// the cut may end inside a word that holds a banned one only as part of it, as "mata ashita" shows "mata ashit".
bool IsRefusedChatLine(std::string_view line, std::span<const std::string> words);

}  // namespace luminar::server
