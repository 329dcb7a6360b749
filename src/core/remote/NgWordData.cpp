/*
 * Holds the server's banned words and checks chat text against them. The words are brought into
 * their match form once, on receipt.
 */
#include "core/remote/NgWordData.h"

#include "base/BannedWords.h"
#include "base/StringWidthConverter.h"
#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

NgWordData& NgWordData::instance() {
    return Lazy<NgWordData>();
}

void NgWordData::ReadResponce(const MyJsonObject& block) {
    // An answer without a list leaves the earlier words and `flgGet` as they are.
    if (!block.HasField("list")) return;
    words.clear();
    for (const MyJsonObject& element : block.GetFieldList("list")) {
        std::string word = ToWordMatchForm(element.AsText());
        // An empty string is part of every text, so none is kept.
        if (!word.empty()) words.push_back(std::move(word));
    }
    flgGet = true;
}

bool NgWordData::CheckNgWord(std::string_view text) const {
    return HasBannedWord(text, words);
}

}  // namespace luminar
