/*
 * Keeps the server's worldwide counts in a map keyed by level from 1, and answers by index from 0.
 */
#include "modes/data/ChallengeWorldDataManager.h"

#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

ChallengeWorldDataManager& ChallengeWorldDataManager::instanse() {
    return Lazy<ChallengeWorldDataManager>();
}

void ChallengeWorldDataManager::ReadResponce(const MyJsonObject& array) {
    for (const MyJsonObject& element : array.list) {
        const int level = element.GetFieldInt("level");
        // A repeated level takes the newer counts; levels not named keep theirs.
        data[level] = {level, element.GetFieldInt("num_play_user"), element.GetFieldInt("num_clear_user")};
    }
}

ChallengeWorldDataManager::Data ChallengeWorldDataManager::GetLevelData(int levelIndex) const {
    const int level = levelIndex + 1;
    // Looks before reading, so asking about an unknown level adds no entry.
    return data.contains(level) ? data.at(level) : Data{level};
}

}  // namespace luminar
