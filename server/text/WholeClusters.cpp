/*
 * Cuts a text to a number of UTF-16 units without splitting a cluster: `CutText` makes the first
 * cut, and ICU's character iterator, set on the whole text, moves it back where it falls inside
 * one.
 */
#include "server/text/WholeClusters.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

#include "base/Text.h"

namespace luminar::server {

std::string CutWholeClusters(std::string_view text, int length) {
    const std::string fitting = CutText(text, length);
    if (fitting.size() == text.size()) return fitting;

    struct Closer {
        void operator()(UText* read) const { utext_close(read); }
        void operator()(UBreakIterator* breaker) const { ubrk_close(breaker); }
    };
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, Closer> read(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    const std::unique_ptr<UBreakIterator, Closer> breaker(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_SUCCESS(status)) ubrk_setUText(breaker.get(), read.get(), &status);
    // Without an iterator the plain cut is returned: it keeps to the length but may end inside a
    // cluster.
    if (U_FAILURE(status)) return fitting;
    // Offsets count the UTF-8 bytes. The cut stands between characters, so the iterator takes it as it is.
    const auto cut = static_cast<std::int32_t>(fitting.size());
    // An "e" with a combining acute, cut to one unit, gives cut 1, which is no boundary; the one
    // before is 0, so the result is empty.
    const std::int32_t bound = ubrk_isBoundary(breaker.get(), cut) ? cut : ubrk_preceding(breaker.get(), cut);
    return std::string(text.substr(0, bound == UBRK_DONE ? 0 : static_cast<std::size_t>(bound)));
}

}  // namespace luminar::server
