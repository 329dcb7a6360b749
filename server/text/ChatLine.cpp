#include "server/text/ChatLine.h"

#include "base/BannedWords.h"
#include "realtime_wire/Messages.h"
#include "server/text/WholeClusters.h"

namespace luminar::server {
namespace {

/// A game lets a player type the longest line in UTF-16 units, and UTF-8 takes at most three bytes for each of them.
constexpr std::size_t MOST_BYTES_A_GAME_SENDS = 3 * wire::LONGEST_CHAT_LINE;

}  // namespace

bool IsRefusedChatLine(std::string_view line, std::span<const std::string> words) {
    if (line.size() > MOST_BYTES_A_GAME_SENDS || HasBannedWord(line, words)) return true;
    const std::string shown = CutWholeClusters(line, wire::LONGEST_CHAT_LINE);
    return shown.size() < line.size() && HasBannedWord(shown, words);
}

}  // namespace luminar::server
