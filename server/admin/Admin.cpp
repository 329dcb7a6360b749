/*
 * Runs the operator's commands against the store. `RunAdminCommand` opens one write transaction,
 * finds the command in a table and calls its function with an `Order`, which carries the
 * arguments, the transaction and the time. The function takes its arguments out one after another,
 * changes the store and returns the text to print. Only when no argument is left over is the
 * transaction committed. Mistakes are thrown as `FormatError` from any depth and become a reply
 * with status 2.
 */
#include "server/admin/Admin.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/Json.h"
#include "server/WireText.h"
#include "server/admin/Arguments.h"
#include "server/store/Store.h"

namespace luminar::server {
namespace {

constexpr int MOST_USERS_LISTED = 100;
constexpr int PIECES_PER_PICTURE = 64;
constexpr TimeSpan DEFAULT_DURATION = TimeSpan::FromDays(1);

/// One command while it runs.
struct Order {
    // The store, configuration and content are references, so an `Order` must not outlive the call
    // that made it.
    Arguments arguments;
    Transaction& store;
    const Config& config;
    const Content& content;
    DateTime now;

    // Gives a copy with its lives brought up to `now`, so what is printed or saved is the present
    // count and not the one last stored. A change to the copy reaches the store only through
    // `Save`.
    User LoadUser(std::string_view id) const {
        std::optional<User> user = store.users.Find(Arguments::ToNumber(id));
        if (!user) throw FormatError(fmt::format("there is no user {}", id));
        user->lives.Recover(now, config.lifeRules);
        return *user;
    }

    User NextUser() { return LoadUser(arguments.Next("a user id")); }
};

std::string Describe(const User& user) {
    std::string line =
        fmt::format("{}\t{}\tfriend code {}\t{} lives", user.id, user.name, user.friendCode, user.lives.count);
    // More than one remark can apply, and each adds a column after a tab. An account with none
    // ends after its lives.
    const std::pair<bool, const char*> remarks[] = {
        {user.ban != Ban::NONE, "banned"},
        {user.IsLocked(Lock::NAME), "name locked"},
        {user.IsLocked(Lock::ICON), "icon locked"},
        {user.IsLocked(Lock::ONLINE), "online locked"},
        {user.nameState == Moderation::REJECTED, "name rejected"},
        {user.nameState == Moderation::FRIENDS_ONLY, "name for friends only"},
        {user.iconState == Moderation::REJECTED, "icon rejected"},
        {user.iconState == Moderation::FRIENDS_ONLY, "icon for friends only"},
    };
    for (const auto& [applies, remark] : remarks) {
        if (applies) line += fmt::format("\t{}", remark);
    }
    return line + '\n';
}

// The commands that change a user end here, so the operator sees the account as it was stored.
std::string Save(Order& order, const User& user) {
    order.store.users.Save(user);
    return Describe(user);
}

std::string ListUsers(Order& order) {
    // Without an argument the search gets an empty part.
    const std::string part = order.arguments.empty() ? "" : order.arguments.Next("a name");
    std::string lines;
    for (const int id : order.store.users.Search(part, MOST_USERS_LISTED)) {
        lines += Describe(order.LoadUser(std::to_string(id)));
    }
    return lines;
}

std::string SetLives(Order& order) {
    User user = order.NextUser();
    // Overwrites the recovered lives and starts their clock anew at `now`, so time that had
    // already passed towards the next life is lost.
    user.lives = {.count = Arguments::ToNumber(order.arguments.Next("a number"), Lives::MOST), .since = order.now};
    return Save(order, user);
}

std::string SetBan(Order& order) {
    User user = order.NextUser();
    user.ban = order.arguments.Choice<Ban>(
        "conduct, icon, name or off",
        {{"conduct", Ban::CONDUCT}, {"icon", Ban::ICON}, {"name", Ban::NAME}, {"off", Ban::NONE}});
    return Save(order, user);
}

bool NextSwitch(Order& order) {
    return order.arguments.Choice<bool>("on or off", {{"on", true}, {"off", false}});
}

std::string SetLock(Order& order) {
    User user = order.NextUser();
    // Read in a statement of its own, since the name of the lock must be taken before the on or
    // off that follows it.
    const int bit = ToInt(order.arguments.Choice<Lock>(
        "name, icon or online", {{"name", Lock::NAME}, {"icon", Lock::ICON}, {"online", Lock::ONLINE}}));
    // Touches one bit and leaves the other locks alone: with the bits 1 and 4 set, which is 5,
    // switching 4 off leaves 1, and switching it on again gives 5. Repeating a command changes
    // nothing.
    user.locks = NextSwitch(order) ? user.locks | bit : user.locks & ~bit;
    return Save(order, user);
}

std::string Moderate(Order& order) {
    User user = order.NextUser();
    // Picks the field itself as a pointer to member, so that the decision below is written once
    // for names and icons.
    const auto state = order.arguments.Choice<Moderation User::*>(
        "name or icon", {{"name", &User::nameState}, {"icon", &User::iconState}});
    user.*state = order.arguments.Choice<Moderation>("approve, reject or friends-only",
                                                     {{"approve", Moderation::APPROVED},
                                                      {"reject", Moderation::REJECTED},
                                                      {"friends-only", Moderation::FRIENDS_ONLY}});
    // The player may rename, but not back to a name that was rejected.
    if (state == &User::nameState) {
        RejectedNameTable& rejected = order.store.rejectedNames;
        // Friends-only lifts an earlier rejection of the name just as approval does. It concerns
        // the name the account bears now.
        user.nameState == Moderation::REJECTED ? rejected.Add(user.id, user.name) : rejected.Remove(user.id, user.name);
    }
    return Save(order, user);
}

/// Reads the recipient and the text, and gives the new notice's id.
std::string Post(Order& order, Notice notice) {
    // Goes through `LoadUser` so that an unknown recipient is refused. Without the option the
    // notice keeps the recipient it came with.
    if (const auto user = order.arguments.Option("--user")) notice.recipient = order.LoadUser(*user).id;
    // Only news has a title. A gift's first free argument is already its text.
    if (notice.kind == Notice::Kind::NEWS) notice.title = ToMessageText(order.arguments.Next("a title"));
    notice.body = ToMessageText(order.arguments.Next("a text"));
    return fmt::format("{}\n", order.store.notices.Add(notice));
}

std::string PostNews(Order& order) {
    return Post(order, {.kind = Notice::Kind::NEWS});
}

/// What the game itself grants on receiving a gift: pieces of the daily pictures, and missions, which the game passes
/// over unseen when it does not know them.
std::string ReadGrants(Order& order) {
    Arguments& arguments = order.arguments;
    // Starts as null and turns into an object at the first entry. So "--pieces 12:30 --mission 7
    // --save" gives {"cl":{"12":30},"mt":{"7":1},"save":1}, while no option at all gives an empty
    // text and not "null".
    Json grants;
    while (const auto pieces = arguments.Option("--pieces")) {
        const std::vector<std::string> parts = Split(*pieces, ':');
        // Refuses both "12" and "12:3:4", which split into one part and three.
        if (parts.size() != 2) throw FormatError("--pieces needs PICTURE:COUNT");
        const int picture = Arguments::ToNumber(parts[0]);
        if (!order.content.IsDailyPicture(picture))
            throw FormatError(fmt::format("there is no daily picture {}", picture));
        // Indexing makes a missing entry as null, so anything else here means that an earlier
        // --pieces named the same picture.
        Json& count = grants["cl"][std::to_string(picture)];
        if (!count.is_null()) throw FormatError(fmt::format("--pieces names picture {} twice", picture));
        count = Arguments::ToNumber(parts[1], PIECES_PER_PICTURE);
    }
    while (const auto id = arguments.Option("--mission")) {
        const int mission = Arguments::ToNumber(*id);
        if (!order.content.IsMission(mission)) throw FormatError(fmt::format("there is no mission {}", mission));
        // Naming a mission twice does no harm, as it only writes the same 1 again.
        grants["mt"][std::to_string(mission)] = 1;
    }
    if (arguments.Flag("--save")) grants["save"] = 1;
    if (arguments.Flag("--reload")) grants["load"] = 1;
    return grants.is_null() ? "" : grants.dump();
}

std::string PostGift(Order& order) {
    const int lives = Arguments::ToNumber(order.arguments.Option("--lives").value_or("0"), Lives::MOST);
    // `ReadGrants` runs before the body of `Post`, so the gift's options are read before its text.
    return Post(order, {.kind = Notice::Kind::GIFT, .lives = lives, .grants = ReadGrants(order)});
}

std::string Withdraw(Order& order) {
    const std::string id = order.arguments.Next("the id of a gift or of news");
    if (!order.store.notices.Delete(Arguments::ToNumber(id))) throw FormatError("there is no gift or news " + id);
    return "";
}

std::pair<DateTime, DateTime> ReadPeriod(Order& order) {
    // A second ago, because a free period does not hold at its very start.
    const DateTime start = order.arguments.TimeOption("--from").value_or(order.now.AddSeconds(-1));
    // Counts from the start, not from now: --from 18:00 alone lasts until 18:00 the next day. With
    // neither option at 12:00:00, the period runs from 11:59:59 to 11:59:59 tomorrow.
    const DateTime end = order.arguments.TimeOption("--until").value_or(start + DEFAULT_DURATION);
    // Equal times are refused too, so a period is never empty.
    if (end <= start) throw FormatError("the period ends before it starts");
    return {start, end};
}

std::string SetMaintenance(Order& order) {
    // Read before the switch, so the options are taken and checked for "off" as well, though it
    // has no use for them. A text after "off" is not read and is refused as left over.
    const auto [start, end] = ReadPeriod(order);
    const bool emergency = order.arguments.Flag("--emergency");
    if (!NextSwitch(order)) {
        order.store.service.SetMaintenance(std::nullopt);
        return "";
    }
    order.store.service.SetMaintenance(
        Maintenance{emergency, start, end, ToMessageText(order.arguments.Next("a text"))});
    return fmt::format("maintenance until {}\n", end.ToString());
}

std::string SetFreePlay(Order& order) {
    const auto [start, end] = ReadPeriod(order);
    if (!NextSwitch(order)) {
        // Takes no period of its own: "off" ends free play as a whole, not just the period added
        // last.
        order.store.service.DeleteFreePeriods();
        return "";
    }
    order.store.service.AddFreePeriod(start, end);
    return fmt::format("free play until {}\n", end.ToString());
}

std::string RequireVersion(Order& order) {
    order.store.service.RequireAppVersion(Arguments::ToNumber(order.arguments.Next("a version")));
    return "";
}

std::string ListErrors(Order& order) {
    std::string lines;
    for (const ErrorReport& report : order.store.service.LoadErrorReports()) {
        // Indents the further lines of a report beneath its first, so that each line starting with
        // "user" begins a new one.
        lines += fmt::format("user {}: {}\n", report.user, ReplaceAll(report.text, "\r\n", "\n    "));
    }
    return lines;
}

// One row of the table that both the lookup and the help text read, so a new command needs just
// its function and a row. `usage` is only printed, so it must be kept in step by hand with what
// `run` reads. `run` must leave the commit to its caller.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view purpose;
    std::string (*run)(Order&);
};

constexpr Command COMMANDS[] = {
    {"users", "[PART-OF-NAME]", "lists the newest players", ListUsers},
    {"lives", "USER COUNT", "sets a player's lives", SetLives},
    {"ban", "USER conduct|icon|name|off", "closes an account, telling why, or opens it again", SetBan},
    {"lock", "USER name|icon|online on|off", "stops name changes, icon changes or online play", SetLock},
    {"moderate", "USER name|icon approve|reject|friends-only", "decides who sees a name or an icon", Moderate},
    {"news", "TITLE TEXT [--user USER]", "posts news for everybody or for one player, and prints its id", PostNews},
    {"gift", "TEXT [--user USER] [--lives N] [--pieces PICTURE:COUNT]... [--mission ID]... [--save] [--reload]",
     "posts a gift, and prints its id", PostGift},
    {"withdraw", "ID", "takes news or a gift back from those who have not seen it", Withdraw},
    {"maintenance", "on TEXT [--from TIME] [--until TIME] [--emergency] | off",
     "shuts the players out, for a day unless told otherwise", SetMaintenance},
    {"free-play", "on [--from TIME] [--until TIME] | off", "makes games cost no life, for a day unless told otherwise",
     SetFreePlay},
    {"require-version", "N", "makes older games update; 0 lets all in", RequireVersion},
    {"errors", "", "prints the errors that games have reported", ListErrors},
};

}  // namespace

AdminReply RunAdminCommand(const std::vector<std::string>& arguments, Store& store, const Config& config,
                           const Content& content, DateTime now) {
    try {
        // Opened for writing even when the command only lists, since the command is not known yet.
        Transaction transaction(store, Access::WRITE);
        Order order{Arguments(arguments), transaction, config, content, now};
        const std::string name = order.arguments.Next("a command");
        // Compares whole names only. No match gives the end of the table, which must be checked
        // before `command` is used.
        const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == std::end(COMMANDS)) throw FormatError("there is no command " + name);
        std::string text = command->run(order);
        // Has to come after the command, which takes what it needs, and before the commit. In
        // "lives 1 0 5" the new count has been saved when the 5 is found, but the exception leaves
        // before `Commit`.
        order.arguments.RefuseTheRest();
        transaction.Commit();
        return {.text = std::move(text)};
    } catch (const FormatError& mistake) {
        return {.status = 2, .text = fmt::format("{} (try admin --help)\n", mistake.what())};
    }
}

std::string AdminHelp() {
    std::string help = "Commands:\n";
    for (const Command& command : COMMANDS) {
        help += fmt::format("  {} {}\n      {}\n", command.name, command.usage, command.purpose);
    }
    // The doubled backslash prints as \n, the form that `ToMessageText` turns into a line break.
    return help + "In a TEXT, \\n breaks the line and $改ページ$ starts a new page.";
}

}  // namespace luminar::server
