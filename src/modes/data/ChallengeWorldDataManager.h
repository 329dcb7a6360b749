#pragma once

#include <map>

namespace luminar {

class MyJsonObject;

/// How all the world has fared on each level of the ladder.
class ChallengeWorldDataManager final {
public:
    struct Data {
        int level = 0;         ///< from 1
        int challengeNum = 0;  ///< the players who have tried it
        int clearNum = 0;      ///< and those who have won
    };

    static ChallengeWorldDataManager& instanse();

    /// Overwrites the levels that "challenge_progress" names.
    void ReadResponce(const MyJsonObject& array);
    /// By level from 0; zeros when the server has said nothing.
    Data GetLevelData(int levelIndex) const;

private:
    std::map<int, Data> data;
};

}  // namespace luminar
