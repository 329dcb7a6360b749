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
    if (U_FAILURE(status)) return fitting;
    // Offsets are those of the UTF-8 bytes; the last bound at or before the cut.
    const std::int32_t bound = ubrk_preceding(breaker.get(), static_cast<std::int32_t>(fitting.size()) + 1);
    return std::string(text.substr(0, bound == UBRK_DONE ? 0 : static_cast<std::size_t>(bound)));
}

}  // namespace luminar::server
