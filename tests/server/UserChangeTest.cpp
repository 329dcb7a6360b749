/*
 * Checks the log of user changes from which the rooms learn whose standing or looks have changed.
 * A reader remembers the latest number he has seen and asks for what came after it. Each test
 * notes that number, saves user 1 through Change, and then compares the answer.
 */
#include <gmock/gmock.h>

#include "server/store/Store.h"

namespace luminar::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UserChangeTest : public testing::Test {
protected:
    UserChangeTest() {
        Transaction transaction(store, Access::WRITE);
        // Three users exist, so a result of user 1 alone shows that the others are not swept in.
        for (int code = 1; code <= 3; ++code) transaction.users.Create("hash", "Phone", code);
        transaction.Commit();
    }

    /// Saves user 1 after `change`, as a request or an operator's command would.
    void Change(void (*change)(User&), int times = 1) {
        Transaction transaction(store, Access::WRITE);
        User user = *transaction.users.Find(1);
        for (int i = 0; i < times; ++i) {
            change(user);
            transaction.users.Save(user);
        }
        transaction.Commit();
    }

    UserChangeTable::Since After(std::int64_t seen) { return Transaction(store, Access::READ).userChanges.After(seen); }
    std::int64_t Latest() { return Transaction(store, Access::READ).userChanges.Latest(); }

    // Declared before the store, so that the folder exists when the store opens and outlasts it.
    TemporaryFolder folder;
    Store store{folder.path()};
};

TEST_F(UserChangeTest, WhatDecidesOnlinePlayOrLooksIsNotedAndNothingElse) {
    const std::pair<const char*, void (*)(User&)> cases[] = {
        {"a ban", [](User& user) { user.ban = Ban::CONDUCT; }},
        {"a lock", [](User& user) { user.locks |= static_cast<int>(Lock::ONLINE); }},
        {"a move to another device", [](User& user) { user.deviceHash += "x"; }},
        {"another model", [](User& user) { user.deviceModel += "x"; }},
        {"a new name", [](User& user) { user.name += "x"; }},
        {"a decision on the name", [](User& user) { user.nameState = Moderation::REJECTED; }},
    };
    for (const auto& [what, change] : cases) {
        const std::int64_t seen = Latest();
        Change(change);
        Change([](User& user) { user.name += "y"; });
        const UserChangeTable::Since since = After(seen);
        // The change under test and the new name after it are two entries, while the user is
        // listed once.
        EXPECT_EQ(since.latest, seen + 2) << what;
        EXPECT_THAT(since.users, ElementsAre(1)) << what;
        EXPECT_TRUE(since.complete) << what;
    }
    const std::int64_t seen = Latest();
    Change([](User& user) { user.lives.count += 1, user.iconVersion += 1, user.nameVersion += 1; });
    EXPECT_EQ(Latest(), seen) << "what the rooms do not show is no change";
    EXPECT_THAT(After(seen).users, IsEmpty());
}

TEST_F(UserChangeTest, OneWhoFellTooFarBehindIsToldSo) {
    const std::int64_t seen = Latest();
    Change([](User& user) { user.name += "x"; }, 10'001);
    // 10,001 entries behind is one too many: the reader gets no users at all rather than a part of
    // them, and must look at everybody afresh.
    const UserChangeTable::Since since = After(seen);
    EXPECT_FALSE(since.complete);
    EXPECT_THAT(since.users, IsEmpty());
    EXPECT_EQ(since.latest, seen + 10'001) << "he goes on from the latest";
    // Exactly 10,000 behind is still answered in full.
    EXPECT_TRUE(After(since.latest - 10'000).complete);
}

}  // namespace
}  // namespace luminar::server
