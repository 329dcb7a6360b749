#include "core/remote/NgWordData.h"

#include <algorithm>

#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "core/util/StringWidthConverter.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

std::string Normalise(std::string_view text) {
    using Width = StringWidthConverter;
    constexpr int RULE = Width::NUM_TO_FULL | Width::AB_L_TO_FULL | Width::AB_S_TO_FULL | Width::KANA_TO_FULL;
    // Letters go to half width first, where their case can be changed.
    return Width::ConvertString(ToUpper(Width::ConvertString(text, Width::KANA_TO_FULL)), RULE);
}

}  // namespace

NgWordData& NgWordData::instance() {
    return Lazy<NgWordData>();
}

void NgWordData::ReadResponce(const MyJsonObject& block) {
    if (!block.HasField("list")) return;
    words.clear();
    for (const MyJsonObject& element : block.GetFieldList("list")) {
        std::string word = Normalise(element.AsText());
        if (!word.empty()) words.push_back(std::move(word));
    }
    flgGet = true;
}

bool NgWordData::CheckNgWord(std::string_view text) const {
    const std::string normal = Normalise(text);
    return std::ranges::any_of(words, [&](const std::string& word) { return Contains(normal, word); });
}

}  // namespace luminar
