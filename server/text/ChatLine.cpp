#include "server/text/ChatLine.h"

#include "realtime_wire/Messages.h"
#include "server/text/BannedWords.h"
#include "server/text/WholeClusters.h"

namespace luminar::server {

bool ChatLineHoldsBannedWord(std::string_view line, std::span<const std::string> words) {
    return HasBannedWord(line, words) || HasBannedWord(CutWholeClusters(line, wire::LONGEST_CHAT_LINE), words);
}

}  // namespace luminar::server
