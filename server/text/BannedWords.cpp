#include "server/text/BannedWords.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/StringWidthConverter.h"
#include "base/Text.h"

namespace luminar::server {
namespace {

const icu::Normalizer2& CompatibilityFolding() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return *folding;
}

/// Compatibility forms as their plain letters, all cases as one, and the default-ignorable code points gone.
std::string Fold(std::string_view text) {
    static const icu::Normalizer2& folding = CompatibilityFolding();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString folded = folding.normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()))), status);
    std::string utf8;
    if (U_SUCCESS(status)) folded.toUTF8String(utf8);
    return utf8;
}

/// The forms in which a text is searched: the game's own, and the folded one.
struct Forms {
    std::string own, folded;

    explicit Forms(std::string_view text) : own(ToWordMatchForm(text)), folded(ToWordMatchForm(Fold(text))) {}
};

/// The forms of the words, made again only when the words change: folding them for every line would cost more than
/// the line's own.
std::span<const Forms> FormsOf(std::span<const std::string> words) {
    thread_local std::vector<std::string> known;
    thread_local std::vector<Forms> forms;
    if (!std::ranges::equal(words, known)) {
        known.assign(words.begin(), words.end());
        forms.clear();
        for (const std::string& word : words) forms.emplace_back(word);
    }
    return forms;
}

}  // namespace

bool ReadAlike(std::string_view one, std::string_view other) {
    return Trim(Forms(one).folded) == Trim(Forms(other).folded);
}

bool HasBannedWord(std::string_view text, std::span<const std::string> words) {
    const Forms searched(text);
    return std::ranges::any_of(FormsOf(words), [&](const Forms& sought) {
        return (!sought.own.empty() && Contains(searched.own, sought.own)) ||
               (!sought.folded.empty() && Contains(searched.folded, sought.folded));
    });
}

}  // namespace luminar::server
