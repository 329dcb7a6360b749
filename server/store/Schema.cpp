/*
 * Holds the whole schema as a list of SQL scripts and brings a database from any earlier state to
 * the latest. The database itself keeps the number of scripts it has run, and that number is also
 * the index of the next one, so scripts may only be added at the end. The table classes lean on
 * details here: several insert by column position, so a column added to such a table breaks them,
 * and others count on unique keys to ignore or replace a duplicate. The store runs this on its
 * writing connection before it lends any reader.
 */
#include "server/store/Schema.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "base/Numbers.h"
#include "server/store/Database.h"

namespace luminar::server {
namespace {

// A released migration never changes: append a new one. Times are the server's local time, in seconds since 1970.
constexpr std::array MIGRATIONS{R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_hash TEXT NOT NULL,
    device_model TEXT NOT NULL,
    friend_code INTEGER NOT NULL UNIQUE,
    booted INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    name_state INTEGER NOT NULL DEFAULT 10,
    name_version INTEGER NOT NULL DEFAULT 0,
    icon_state INTEGER NOT NULL DEFAULT 10,
    icon_version INTEGER NOT NULL DEFAULT 0,
    locks INTEGER NOT NULL DEFAULT 0,
    ban INTEGER NOT NULL DEFAULT 0,
    lives INTEGER NOT NULL DEFAULT 0 CHECK (lives >= 0),
    lives_since INTEGER NOT NULL DEFAULT 0,
    movie_ticket INTEGER NOT NULL DEFAULT 0,
    movie_rewarded_at INTEGER NOT NULL DEFAULT 0,
    answered_survey INTEGER NOT NULL DEFAULT 0,
    answered_review INTEGER NOT NULL DEFAULT 0,
    transfer_count INTEGER NOT NULL DEFAULT 0);
CREATE INDEX users_not_booted ON users (device_hash) WHERE booted = 0;
CREATE TABLE icons (user INTEGER PRIMARY KEY, png BLOB NOT NULL);

CREATE TABLE transfer_codes (hash TEXT PRIMARY KEY, user INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE former_devices (user INTEGER, device_hash TEXT, PRIMARY KEY (user, device_hash)) WITHOUT ROWID;
CREATE TABLE wrong_guesses (source TEXT, guess TEXT, time INTEGER NOT NULL, PRIMARY KEY (source, guess)) WITHOUT ROWID;

-- `subject` is 0 for the whole mode, else a challenge level or a day as yyyymmdd.
CREATE TABLE tallies (
    user INTEGER, mode INTEGER, subject INTEGER,
    black_wins, white_wins, losses, draws, perfect_wins, perfect_losses, retries, shortest_win,
    occupancy_sum, best_occupancy, win_seconds_min, win_seconds_max, win_seconds_sum, streak, best_streak, pieces,
    PRIMARY KEY (user, mode, subject)) WITHOUT ROWID;
CREATE TABLE level_totals (level INTEGER PRIMARY KEY, players INTEGER NOT NULL, winners INTEGER NOT NULL);
CREATE TABLE last_reports (user INTEGER, mode INTEGER, digest TEXT NOT NULL, PRIMARY KEY (user, mode)) WITHOUT ROWID;
CREATE TABLE open_games (
    user INTEGER PRIMARY KEY, mode INTEGER NOT NULL, opponent INTEGER NOT NULL, counted INTEGER NOT NULL);

CREATE TABLE history (
    id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL, locked INTEGER NOT NULL DEFAULT 0,
    entry TEXT NOT NULL);
CREATE INDEX history_of_user ON history (user, locked);

CREATE TABLE pictures (
    saved_order INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL, picture INTEGER NOT NULL,
    completed_at TEXT NOT NULL, owned TEXT NOT NULL, placed TEXT NOT NULL, fresh TEXT NOT NULL,
    UNIQUE (user, picture));
CREATE TABLE cleared_missions (user INTEGER, mission INTEGER, PRIMARY KEY (user, mission)) WITHOUT ROWID;

-- Every relation is stored from both sides.
CREATE TABLE relations (
    user INTEGER, other INTEGER, state INTEGER NOT NULL, blocks INTEGER NOT NULL, blocked INTEGER NOT NULL,
    block_reason INTEGER NOT NULL, wins INTEGER NOT NULL, losses INTEGER NOT NULL, draws INTEGER NOT NULL,
    PRIMARY KEY (user, other)) WITHOUT ROWID;

-- `recipient` is 0 for everybody.
CREATE TABLE notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, recipient INTEGER NOT NULL, title TEXT NOT NULL,
    body TEXT NOT NULL, lives INTEGER NOT NULL, grants TEXT NOT NULL);
CREATE INDEX notices_of_recipient ON notices (recipient, kind);
CREATE TABLE read_notices (user INTEGER, notice INTEGER, PRIMARY KEY (user, notice)) WITHOUT ROWID;

-- `month` is yyyymm, or 0 for all time.
CREATE TABLE scores (month INTEGER, user INTEGER, points INTEGER NOT NULL, PRIMARY KEY (month, user)) WITHOUT ROWID;
CREATE INDEX scores_best_first ON scores (month, points DESC, user);
CREATE TABLE team_members (month INTEGER, user INTEGER, team INTEGER NOT NULL, PRIMARY KEY (month, user)) WITHOUT ROWID;
CREATE TABLE team_totals (
    month INTEGER, team INTEGER, members INTEGER NOT NULL, points INTEGER NOT NULL,
    PRIMARY KEY (month, team)) WITHOUT ROWID;

CREATE TABLE free_periods (id INTEGER PRIMARY KEY AUTOINCREMENT, start INTEGER NOT NULL, end INTEGER NOT NULL);
CREATE TABLE maintenance (
    id INTEGER PRIMARY KEY CHECK (id = 1), emergency INTEGER NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL,
    body TEXT NOT NULL);
CREATE TABLE versions (name TEXT PRIMARY KEY, version INTEGER NOT NULL, digest TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE error_reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL, text TEXT NOT NULL, UNIQUE (user, text));
)sql",
                                R"sql(
-- The names rejected until now are remembered from here on; 11 is a rejected name's state.
CREATE TABLE rejected_names (user INTEGER, name TEXT, PRIMARY KEY (user, name)) WITHOUT ROWID;
INSERT INTO rejected_names SELECT id, name FROM users WHERE name_state = 11;
)sql",
                                R"sql(
-- Who changed in what lets him play online or shows him to the others; the latest ten thousand changes.
CREATE TABLE user_changes (number INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL);
CREATE TRIGGER user_changed AFTER UPDATE ON users
WHEN OLD.device_hash IS NOT NEW.device_hash OR OLD.device_model IS NOT NEW.device_model OR OLD.name IS NOT NEW.name
    OR OLD.name_state IS NOT NEW.name_state OR OLD.locks IS NOT NEW.locks OR OLD.ban IS NOT NEW.ban
BEGIN
    INSERT INTO user_changes (user) VALUES (NEW.id);
    DELETE FROM user_changes WHERE number <= (SELECT max(number) FROM user_changes) - 10000;
END;
)sql",
                                R"sql(
-- Where the accounts made lately came from, for the bound on how many one address may make.
CREATE TABLE new_accounts (network TEXT NOT NULL, time INTEGER NOT NULL);
CREATE INDEX new_accounts_of_network ON new_accounts (network, time);
CREATE INDEX new_accounts_by_time ON new_accounts (time);
)sql",
                                R"sql(
-- A code that has moved its account is spent: it moves nothing more.
ALTER TABLE transfer_codes ADD COLUMN spent INTEGER NOT NULL DEFAULT 0;
CREATE INDEX spent_transfer_codes ON transfer_codes (user) WHERE spent;
)sql"};

}  // namespace

// A new database stands at 0 and runs all five scripts; one at 3 runs only the fourth and fifth;
// one at 5 runs none and just commits an empty transaction. Old and new databases thus reach the
// same schema by the same path.
void Migrate(Database& database) {
    // IMMEDIATE takes SQLite's write lock before the version is read. With a plain BEGIN, two
    // processes starting together could both read the same version and both try to run the same
    // script.
    database.RunScript("BEGIN IMMEDIATE");
    // SQLite keeps this number in the file's header for the application's use and sets it to 0 in
    // a new file, so a database without tables needs no case of its own.
    const int version = *database.Find<int>("PRAGMA user_version");
    // With five scripts, a database at 6 is refused here, before anything in it has been changed.
    // Being equal is the usual case and passes, and the loop then has nothing to do.
    if (version > Count(MIGRATIONS)) throw std::runtime_error("the database was made by a newer version of the server");
    // Scripts run strictly in order, as later ones build on earlier ones: the second copies names
    // out of `users`, and the last adds a column to `transfer_codes`.
    for (int next = version; next < Count(MIGRATIONS); ++next) {
        // A script runs inside the transaction opened above, so it must not begin or commit one
        // itself, nor use a statement such as VACUUM that SQLite refuses within a transaction.
        database.RunScript(MIGRATIONS[next]);
        database.RunScript(fmt::format("PRAGMA user_version = {}", next + 1));
    }
    // SQLite's changes to tables and to `user_version` are both part of the transaction, so they
    // become visible together. If a script fails, this line is not reached and neither the tables
    // nor the number are kept.
    database.RunScript("COMMIT");
}

}  // namespace luminar::server
