#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// A player's progress on one daily picture. The piece lists are numbers joined by commas.
struct Picture {
    int id = 0;
    std::string completedAt;  ///< Empty until then.
    std::string owned;
    std::string placed;
    std::string fresh;
};

/// The players' daily pictures and cleared missions.
class CollectionTable final : public Table {
public:
    using Table::Table;

    /// In the order in which they were first saved, which decides where the next piece goes.
    std::vector<Picture> LoadPictures(int user);
    void SavePicture(int user, const Picture& picture);
    void DeletePictures(int user);

    std::vector<int> LoadMissions(int user);
    void AddMission(int user, int mission);
    void DeleteMissions(int user);
};

}  // namespace luminar::server
