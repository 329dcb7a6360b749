/*
 * Keeps the game in progress as one saved record. The setters each build a complete BreakPlay and
 * pass it to Keep, which replaces the old record, raises breakFlg and saves; Clear goes back to
 * the defaults and saves that. OnWrite and OnRead must handle the same fields in the same order,
 * and breakFlg tells whether anything follows it. MakeLossReport turns the stored fields into a
 * form without changing them.
 */
#include "match/data/BreakPlayData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "engine/LevelData.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

DateTime ServerTime() {
    return GlobalData::instance().serverTime;
}

// The order must match ReadCounters, because the values carry no names in the data.
void WriteCounters(BinaryWriter& writer, const OnlineCounters& counters) {
    writer.WriteFloat(counters.thinkingTime);
    writer.WriteFloat(counters.thinkingTimeMax);
    writer.WriteInt32(counters.thinkingTimeLimitCounter);
    writer.WriteInt32(counters.stampCounter);
    writer.WriteInt32(counters.stampTurnCounter);
    writer.WriteInt32(counters.stampOverCounter);
    writer.WriteInt32(counters.ruleTimeLimitValue);
}

OnlineCounters ReadCounters(BinaryReader& reader) {
    // Initialisers in braces are evaluated from left to right, so the reads follow the written
    // order. As arguments of an ordinary function call they would have no such guarantee.
    return {
        .thinkingTime = reader.ReadFloat(),
        .thinkingTimeMax = reader.ReadFloat(),
        .thinkingTimeLimitCounter = reader.ReadInt32(),
        .stampCounter = reader.ReadInt32(),
        .stampTurnCounter = reader.ReadInt32(),
        .stampOverCounter = reader.ReadInt32(),
        .ruleTimeLimitValue = reader.ReadInt32(),
    };
}

int ReadLevel(BinaryReader& reader) {
    const int level = reader.ReadInt32();
    // OnRead uses the level as an index into this table, so a number outside it has to be rejected
    // first.
    if (!HasIndex(Levels::AI_LABEL_TABLE, level)) throw FormatError("there is no such level");
    return level;
}

FormField Field(std::string name, int value) {
    return {std::move(name), std::to_string(value)};
}

}  // namespace

BreakPlayData& BreakPlayData::instanse() {
    return Lazy<BreakPlayData>();
}

void BreakPlayData::OnSetDefault() {
    breakFlg = false;
    // Assigns only the BreakPlay part, so the save label and version are untouched. Every field
    // that is not named takes its default, which also drops the old board and technique object.
    static_cast<BreakPlay&>(*this) = {.dailySelectDate = ServerTime()};
}

// An offline game's record starts the online counters from zero rather than keep those of the game before: they are
// read back only when the stored game is an online one, and from here on it is not.
void BreakPlayData::Keep(BreakPlay game) {
    // Only a daily game keeps the date it was given.
    if (game.gameMode != GameMode::DAILY) game.dailySelectDate = ServerTime();
    // The whole record is replaced, so a field that the caller left out gets its default and not
    // the previous game's value.
    static_cast<BreakPlay&>(*this) = std::move(game);
    // Has to be set before Save, since OnWrite stops after the flag when it is false.
    breakFlg = true;
    Save();
}

BreakPlay BreakPlayData::AgainstTheComputer(GameMode gameMode, std::string startPlayerId, int aiLevel,
                                            const Board& board, const TechniqueObject& techniqueObject, int retry,
                                            float playTime, int playCount) {
    // The online fields are left at their defaults. The caller adds what is particular to its mode
    // before passing the result to Keep.
    return {.gameMode = gameMode,
            .startPlayerId = std::move(startPlayerId),
            .playerId1 = UserData::OwnId(),
            .playerId2 = Constants::NPC_USER_ID,
            .aiLevel = aiLevel,
            .playTime = playTime,
            .retry = retry,
            .playCount = playCount,
            .board = board,
            .techniqueObject = techniqueObject};
}

/// Without the play time and retry of the game stored before, which were an offline game's and are not this one's.
void BreakPlayData::SetDataOnline(BreakPlay game) {
    Keep(std::move(game));
}

void BreakPlayData::SetDataArcade(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                                  int arcadeSelectIndex, const TechniqueObject& techniqueObject, int retry,
                                  float playTime, int playCount) {
    BreakPlay game = AgainstTheComputer(gameMode, std::move(startPlayerId), aiLevel, board, techniqueObject, retry,
                                        playTime, playCount);
    // Must be a valid index of the level table, because OnRead checks it with ReadLevel just as it
    // does aiLevel.
    game.arcadeSelectIndex = arcadeSelectIndex;
    Keep(std::move(game));
}

void BreakPlayData::SetDataDaily(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                                 DateTime dailySelectDate, const TechniqueObject& techniqueObject, int retry,
                                 float playTime, int playCount) {
    BreakPlay game = AgainstTheComputer(gameMode, std::move(startPlayerId), aiLevel, board, techniqueObject, retry,
                                        playTime, playCount);
    // Survives Keep only when gameMode is DAILY; with another mode the server time would take its
    // place.
    game.dailySelectDate = dailySelectDate;
    Keep(std::move(game));
}

// Here playTime comes before retry, the reverse of the arcade and daily setters. Swapped arguments
// would still compile, as int and float convert into each other.
void BreakPlayData::SetDataLocalFriend(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                                       const RuleSetData& ruleSetData, float playTime, int retry, int playCount) {
    Keep({.gameMode = gameMode,
          .startPlayerId = std::move(startPlayerId),
          .playerId1 = Constants::NPC_USER_ID_LOCAL_FRIEND_1,
          .playerId2 = Constants::NPC_USER_ID_LOCAL_FRIEND_2,
          .aiLevel = aiLevel,
          .playTime = playTime,
          .retry = retry,
          .playCount = playCount,
          .board = board,
          .ruleSetData = ruleSetData});
}

void BreakPlayData::Clear() {
    Log::Debug("---Clear");
    OnSetDefault();
    // With the flag down, the saved data is just that one false value.
    Save();
}

// Starts with the request and the field that the mode calls for, then appends the fields that all
// reports share. It does not look at breakFlg, and a cleared record has the default mode ARCADE,
// so it has to be called while a game is stored and before Clear.
std::optional<BreakPlayData::LossReport> BreakPlayData::MakeLossReport() const {
    using enum LossReport::Request;
    LossReport report;
    switch (gameMode) {
    case GameMode::ONLINE_FREE: report = {LEAVE_ROOM, {Field("gt", 11)}}; break;
    case GameMode::ONLINE_RANKING: report = {LEAVE_ROOM, {Field("gt", 12)}}; break;
    case GameMode::ONLINE_FRIEND:
    case GameMode::ONLINE_PASSWORD: report = {LEAVE_ROOM, {Field("gt", 21)}}; break;
    case GameMode::DAILY: report = {END_GAME_DAILY, {{"did", dailySelectDate.ToString("yyyyMMdd")}}}; break;
    // The stored level counts from 0 and the sent one from 1, so aiLevel 0 is reported as 1.
    case GameMode::ARCADE: report = {END_GAME_CHALLENGE, {Field("level", aiLevel + 1)}}; break;
    // The remaining modes, LOCAL_FRIEND among them, produce no report.
    default: return std::nullopt;
    }

    // Every disc goes to the opponent.
    constexpr int RESULT_LOSS = 2;
    // If playerId1 has black, bnum is 0 and wnum is the full number of squares; otherwise the two
    // are exchanged.
    const bool black = startPlayerId == playerId1;
    report.form.insert(report.form.end(), {
                                              Field("pc", playCount),
                                              Field("status", 0),
                                              Field("stone", ToInt(black ? GridState::BLACK : GridState::WHITE)),
                                              Field("bnum", black ? 0 : Board::NUM_SQUARES),
                                              Field("wnum", black ? Board::NUM_SQUARES : 0),
                                              Field("turn", 0),
                                              Field("retry", retry),
                                              Field("result", RESULT_LOSS),
                                              Field("life", 1),
                                          });
    return report;
}

void BreakPlayData::OnWrite(BinaryWriter& writer) const {
    writer.WriteBool(breakFlg);
    // OnRead stops at the same point, so a record without a game needs no placeholder fields.
    if (!breakFlg) return;
    writer.WriteEnum(gameMode);
    writer.WriteString(startPlayerId);
    writer.WriteString(playerId1);
    writer.WriteString(playerId2);
    writer.WriteInt32(aiLevel);
    writer.WriteFloat(playTime);
    writer.WriteInt32(retry);
    writer.WriteInt32(playCount);
    // Each optional value is preceded by a flag, so the reader knows whether its data follows. A
    // change to this layout needs a new SAVE_DATA_VERSION, or old data would be read with the
    // wrong fields.
    writer.WriteBool(board.has_value());
    if (board) board->WriteProgressData(writer);
    writer.WriteString(onlineRoomName);
    writer.WriteString(onlineGameTransactionId);
    writer.WriteBool(onlineBreakPlayFlg);
    ruleSetData.OnWrite(writer);
    writer.WriteInt32(arcadeSelectIndex);
    writer.WriteDateTime(dailySelectDate);
    writer.WriteBool(techniqueObject.has_value());
    if (techniqueObject) techniqueObject->WriteProgressData(writer);
    WriteCounters(writer, counters);
}

void BreakPlayData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // Defaults come first because both an early return and an absent board or technique object
    // leave fields unread.
    OnSetDefault();
    // Data of another version counts as no stored game; the comparison comes first, so not even
    // its flag is read.
    breakFlg = readVersion == version && reader.ReadBool();
    if (!breakFlg) return;
    gameMode = reader.ReadEnum<GameMode>();
    if (!Constants::IsPlayMode(gameMode)) throw FormatError("there is no such mode");
    startPlayerId = reader.ReadString();
    playerId1 = reader.ReadString();
    playerId2 = reader.ReadString();
    aiLevel = ReadLevel(reader);
    playTime = reader.ReadFloat();
    retry = reader.ReadInt32();
    playCount = reader.ReadInt32();
    if (reader.ReadBool()) {
        // The AI type is looked up from aiLevel, which therefore has to be read before the board.
        // It is set before the progress data is loaded.
        board.emplace().SetAi(Levels::AI_LABEL_TABLE[aiLevel].aiType);
        board->ReadProgressData(reader);
    }
    onlineRoomName = reader.ReadString();
    onlineGameTransactionId = reader.ReadString();
    onlineBreakPlayFlg = reader.ReadBool();
    ruleSetData.OnRead(reader);
    arcadeSelectIndex = ReadLevel(reader);
    dailySelectDate = reader.ReadDateTime();
    if (reader.ReadBool()) techniqueObject.emplace().ReadProgressData(reader);
    counters = ReadCounters(reader);
}

}  // namespace luminar
