/*
 * Builds statistics sheets as plain data: sections of titled, worded figures, with nothing about
 * how rows are drawn. Both builders at the end first take the user's online records into one
 * `OnlineRecords`, so that the play counts and the sections come from the same reading. The play
 * counts form the first section, under `ALL`; `AddSections` then appends one section per kind of
 * online game, worded by the function it is given. `Results` supplies the seven lines that every
 * mode's section starts with, and the describers append their own after them. The order of the
 * `push_back` calls is the order of the lines in the sheet.
 */
#include "records/statistics/RecordSheet.h"

#include "base/Text.h"
#include "core/user/UserData.h"
#include "records/statistics/RecordText.h"

namespace luminar {
namespace {

using Data = UserRecord::Data;
using Lines = std::vector<RecordSection::Line>;
using enum UserRecord::DATA_TYPE;

// Dialog rows are looked up by these exact strings, so a spelling changed here must change at the
// lookup too.
constexpr char KEY_PLAY_NUM_ALL[] = "play_num_all";
constexpr char KEY_PLAY_NUM_FREE[] = "play_num_free";
constexpr char KEY_PLAY_NUM_TORNAMENT[] = "play_num_tornament";
constexpr char KEY_PLAY_NUM_PASSWORD[] = "play_num_password";

/// The records of the three kinds of online game that a sheet shows.
struct OnlineRecords {
    // The members hold copies, so the figures of one sheet stay consistent with each other while
    // it is being built.
    explicit OnlineRecords(const std::string& userId)
        : tournament(UserRecord::instanse().GetData(userId, ONLINE_TOURNAMENT)),
          free(UserRecord::instanse().GetData(userId, ONLINE_FREE)),
          password(UserRecord::instanse().GetData(userId, ONLINE_PASSWORD)) {}

    // The first operand is widened before anything is added, so the whole sum runs in 64 bits.
    // `CountText` takes it at that width and caps it only there.
    std::int64_t play() const { return std::int64_t{tournament.play} + free.play + password.play; }

    // Appends to what the caller has already put in, so the total has to be pushed first. The unit
    // is a parameter because the screen wants a space before it and the dialogs do not.
    void AddPlayCounts(Lines& lines, std::string_view unit) const {
        lines.push_back({"プレイ回数（トーナメント）", CountText(tournament.play, unit), KEY_PLAY_NUM_TORNAMENT});
        lines.push_back({"プレイ回数（フリー）", CountText(free.play, unit), KEY_PLAY_NUM_FREE});
        lines.push_back({"プレイ回数（合言葉）", CountText(password.play, unit), KEY_PLAY_NUM_PASSWORD});
    }

    // Each record goes out with the mode that names its section and prefixes its keys; the
    // tournament record runs under `ONLINE_RANKING`. `describe` is a plain function pointer, so a
    // describer cannot capture anything.
    void AddSections(RecordSheet& sheet, Lines (*describe)(GameMode, const Data&)) const {
        sheet.push_back({GameMode::ONLINE_RANKING, describe(GameMode::ONLINE_RANKING, tournament)});
        sheet.push_back({GameMode::ONLINE_FREE, describe(GameMode::ONLINE_FREE, free)});
        sheet.push_back({GameMode::ONLINE_PASSWORD, describe(GameMode::ONLINE_PASSWORD, password)});
    }

    Data tournament;
    Data free;
    Data password;
};

// What follows each figure in `Results` and `AddOccupancy`. Number and unit are joined without a
// separator, so the screen's units bring their own space: 12 wins read "12回" in a dialog and "12
// 勝" on the screen.
struct Units {
    std::string_view win, lose, draw, percent, perfectWin, perfectLose, turn;
};
constexpr Units DIALOG_UNITS{"回", "回", "回", "％", "勝", "敗", "手"};
constexpr Units SCREEN_UNITS{" 勝", " 敗", " 分", " ％", " 勝", " 敗", " 手"};

// The prefix of a section's keys. A mode without a case here falls back to "ALL", so a new kind of
// section needs its own case to get keys of its own.
std::string_view ModeName(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return "ONLINE_FREE";
    case GameMode::ONLINE_RANKING: return "ONLINE_RANKING";
    case GameMode::ONLINE_PASSWORD: return "ONLINE_PASSWORD";
    case GameMode::DAILY: return "DAILY";
    case GameMode::ARCADE: return "ARCADE";
    default: return "ALL";
    }
}

/// A figure of a section, as "ONLINE_FREE_win_num".
std::string Key(GameMode gameMode, std::string_view figure) {
    return fmt::format("{}_{}", ModeName(gameMode), figure);
}

/// What every section opens with.
Lines Results(GameMode gameMode, const Data& data, const Units& units) {
    // The values are worded here once and for all; a later change to the record does not reach a
    // finished sheet. Zeros are written out like other numbers, so a user without games gets "0"
    // and the unit rather than a gap.
    return {
        {"勝利数", CountText(data.win, units.win), Key(gameMode, "win_num")},
        {"敗北数", CountText(data.lose, units.lose), Key(gameMode, "lose_num")},
        {"引分数", CountText(data.draw, units.draw), Key(gameMode, "draw_num")},
        {"勝率", fmt::format("{}{}", WinRate(data), units.percent), Key(gameMode, "win_rate")},
        {"完勝数", CountText(data.win_perfect, units.perfectWin), Key(gameMode, "perfect_win")},
        {"完敗数", CountText(data.lose_perfect, units.perfectLose), Key(gameMode, "perfect_lose")},
        {"最短手での勝利", CountText(data.shortest_turn, units.turn), Key(gameMode, "short_move_num")},
    };
}

// Kept apart from `Results` because the online sections of the record screen go without times.
void AddTimes(Lines& lines, GameMode gameMode, const Data& data) {
    lines.push_back({"最長勝利対戦時間", GetTimeString(data.ptime_max), Key(gameMode, "long_battle_time")});
    lines.push_back({"最短勝利対戦時間", GetTimeString(data.ptime_min), Key(gameMode, "short_battle_time")});
    lines.push_back({"平均勝利対戦時間", GetTimeString(data.ptime_average), Key(gameMode, "adv_win_battle_time")});
}

// The average is written as it is stored, without the cap that `CountText` puts on counts.
void AddOccupancy(Lines& lines, GameMode gameMode, const Data& data, const Units& units) {
    lines.push_back(
        {"平均占有率", fmt::format("{}{}", data.occupancy_average, units.percent), Key(gameMode, "adv_occupation")});
}

// The describer for the dialogs. Every line it returns has a key, which the dialogs need to place
// the value.
Lines OnlineWithTimes(GameMode gameMode, const Data& data) {
    Lines lines = Results(gameMode, data, DIALOG_UNITS);
    AddTimes(lines, gameMode, data);
    AddOccupancy(lines, gameMode, data, DIALOG_UNITS);
    return lines;
}

Lines OnlineWithStreaks(GameMode gameMode, const Data& data) {
    // A run starts at two: 1 gives "1 勝", 2 gives "2 連勝".
    const auto streak = [](int wins) { return CountText(wins, wins < 2 ? " 勝" : " 連勝"); };
    Lines lines = Results(gameMode, data, SCREEN_UNITS);
    AddOccupancy(lines, gameMode, data, SCREEN_UNITS);
    // The streaks carry no key, so they can be shown in order but not looked up.
    lines.push_back({"最高連勝数", streak(data.seq_max)});
    lines.push_back({"今の連勝数", streak(data.seq_now)});
    return lines;
}

// Describes the player's own games only: the ladder below comes from `ArcadeData`, which is asked
// without a user id. `MakeFullSheet` therefore calls this just for the player himself.
RecordSection AgainstComputer(GameMode gameMode, const Data& data) {
    Lines lines = Results(gameMode, data, SCREEN_UNITS);
    lines.push_back({"リトライ回数", CountText(data.retry, " 回")});
    lines.push_back({"リトライ平均数", RetryAverageText(data) + " 回"});
    if (gameMode == GameMode::ARCADE) {
        // The two lines belong together: the highest number of retries on one level, and the level
        // it was reached on. With no retries they read "0 回" and "-".
        const MostRetried most = FindMostRetried(ArcadeData::instance().GetDataList());
        lines.push_back({"最大リトライ回数", CountText(most.retryNum, " 回")});
        lines.push_back({"最大リトライステージ", most.stage});
    }
    AddTimes(lines, gameMode, data);
    AddOccupancy(lines, gameMode, data, SCREEN_UNITS);
    return {gameMode, std::move(lines)};
}

}  // namespace

RecordSheet MakeOnlineSheet(const std::string& userId) {
    const OnlineRecords online(userId);
    // This total covers the three online kinds alone, so it equals the sum of the three lines that
    // follow, as long as no figure is capped.
    Lines plays{{"総プレイ回数", CountText(online.play(), "回"), KEY_PLAY_NUM_ALL}};
    online.AddPlayCounts(plays, "回");
    RecordSheet sheet{{GameMode::ALL, std::move(plays)}};
    online.AddSections(sheet, OnlineWithTimes);
    return sheet;
}

RecordSheet MakeFullSheet(const std::string& userId) {
    const bool own = UserData::IsOwnId(userId);
    const OnlineRecords online(userId);
    const Data challenge = UserRecord::instanse().GetData(userId, CHALLENGE);
    const Data daily = UserRecord::instanse().GetData(userId, DAILY);
    const Data local = UserRecord::instanse().GetData(userId, LOCAL);

    // Challenge and daily games count towards the total for every user, though their own lines and
    // sections appear only for the player himself. Games played face to face are left out: 10
    // online, 5 challenge, 3 daily and 4 local games give 18.
    Lines plays{{"総プレイ回数", CountText(online.play() + challenge.play + daily.play, " 回")}};
    if (own) {
        plays.push_back({"プレイ回数（チャレンジ）", CountText(challenge.play, " 回")});
        plays.push_back({"プレイ回数（デイリー）", CountText(daily.play, " 回")});
    }
    online.AddPlayCounts(plays, " 回");
    // Listed last, and outside the total above.
    if (own) plays.push_back({"プレイ回数（対面対戦）", CountText(local.play, " 回")});

    RecordSheet sheet{{GameMode::ALL, std::move(plays)}};
    if (own) {
        sheet.push_back(AgainstComputer(GameMode::ARCADE, challenge));
        sheet.push_back(AgainstComputer(GameMode::DAILY, daily));
    }
    online.AddSections(sheet, OnlineWithStreaks);
    return sheet;
}

}  // namespace luminar
