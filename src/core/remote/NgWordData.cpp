#include "core/remote/NgWordData.h"

#include <algorithm>

#include "base/StringWidthConverter.h"
#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

NgWordData& NgWordData::instance() {
    return Lazy<NgWordData>();
}

void NgWordData::ReadResponce(const MyJsonObject& block) {
    if (!block.HasField("list")) return;
    words.clear();
    for (const MyJsonObject& element : block.GetFieldList("list")) {
        std::string word = ToWordMatchForm(element.AsText());
        if (!word.empty()) words.push_back(std::move(word));
    }
    flgGet = true;
}

bool NgWordData::CheckNgWord(std::string_view text) const {
    const std::string normal = ToWordMatchForm(text);
    return std::ranges::any_of(words, [&](const std::string& word) { return Contains(normal, word); });
}

}  // namespace luminar
