#pragma once

#include "server/store/Database.h"
#include "server/store/Lives.h"

namespace luminar::server {

/// Who may see a name or an icon.
enum class Moderation { UNCHECKED = 1, APPROVED = 10, REJECTED = 11, FRIENDS_ONLY = 12 };
enum class Ban { NONE, CONDUCT, ICON, NAME };
/// What an operator can take from a player short of a ban; bits of `User::locks`.
enum class Lock { ICON = 2, NAME = 4, ONLINE = 8 };
enum class MovieTicket { NONE, OPEN, REDEEMED };

struct User {
    int id = 0;
    std::string deviceHash;
    std::string deviceModel;
    int friendCode = 0;
    bool booted = false;
    std::string name;
    Moderation nameState = Moderation::APPROVED;
    int nameVersion = 0;
    Moderation iconState = Moderation::APPROVED;
    int iconVersion = 0;  ///< 0 without an icon.
    int locks = 0;
    Ban ban = Ban::NONE;
    Lives lives;
    MovieTicket movieTicket = MovieTicket::NONE;
    DateTime movieRewardedAt;
    bool answeredSurvey = false;
    bool answeredReview = false;
    int transferCount = 0;

    bool IsLocked(Lock lock) const { return (locks & static_cast<int>(lock)) != 0; }
};

/// The accounts and their icons.
class UserTable final : public Table {
public:
    using Table::Table;

    User Create(std::string_view deviceHash, std::string_view deviceModel, int friendCode);
    std::optional<User> Find(int id);
    void Save(const User& user);

    std::optional<int> FindByFriendCode(int friendCode);
    /// The account that this device registered but never started the game with.
    std::optional<int> FindNotBooted(std::string_view deviceHash);
    /// The newest accounts whose name holds `part`.
    std::vector<int> Search(std::string_view part, int most);

    std::optional<std::string> FindIcon(int id);
    void SaveIcon(int id, ByteView png);
};

}  // namespace luminar::server
