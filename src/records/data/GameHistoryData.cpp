/*
 * Turns finished games into history entries, reports the newest to the server and takes back the
 * server's list. AddData appends at the end, OnReadServerData serialises that last entry, and
 * OnWriteServerData replaces the whole list with entries read by ReadEntry. A report therefore has
 * to be taken after AddData and before the next server list arrives.
 */
#include "records/data/GameHistoryData.h"

#include "base/Numbers.h"
#include "base/Result.h"
#include "core/GlobalData.h"
#include "core/save/MasterSource.h"
#include "engine/Board.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

// The keys mirror those in OnReadServerData, so a renamed key must change in both. id and favorite
// are read here but not sent there.
GameHistoryData::Data ReadEntry(const MyJsonObject& entry) {
    const auto gameMode = entry.GetFieldEnum<GameMode>("gMode");
    const auto gameTime = entry.GetFieldDate("gTime");
    // The date is checked before it is dereferenced below, and the throw keeps the entry from
    // being appended in OnWriteServerData.
    if (!gameTime || !Constants::IsPlayMode(gameMode)) throw FormatError("a recorded game has no date or mode");
    return {
        .id = entry.GetFieldString("id"),
        .dataVersion = entry.GetFieldString("dVer"),
        .gameMode = gameMode,
        .gameTime = *gameTime,
        .gameRecord = entry.GetFieldString("gRecord"),
        .win_or_loss = entry.GetFieldEnum<GameHistoryData::Outcome>("result"),
        .firstTurn = entry.GetFieldInt("stone"),
        .getBlackStone = entry.GetFieldInt("bnum"),
        .getWhiteStone = entry.GetFieldInt("wnum"),
        .getDailyPiece = entry.GetFieldInt("piece"),
        .enemyAiLevel = entry.GetFieldString("aiLv"),
        .enemyName = entry.GetFieldString("eName"),
        .favorite = entry.GetFieldInt("favorite") != 0,
    };
}

}  // namespace

GameHistoryData& GameHistoryData::instance() {
    return Lazy<GameHistoryData>();
}

void GameHistoryData::AddData(GameMode gameMode, const Board& board, int getPieceNum, std::string enemyName,
                              std::string aiLevel, bool firstTurn) {
    // The lead is asked for the player's own colour, so its sign gives his result whichever side
    // he had: 2 ahead is WIN, 2 behind LOSS, 0 DRAW.
    const int lead = board.GetLead(firstTurn ? GridState::BLACK : GridState::WHITE);
    dicSaveParam.push_back({
        .gameMode = gameMode,
        .gameTime = GlobalData::instance().serverTime,
        .gameRecord = board.CreateRecordData(),
        .win_or_loss = lead > 0   ? Outcome::WIN
                       : lead < 0 ? Outcome::LOSS
                                  : Outcome::DRAW,
        .firstTurn = firstTurn ? 0 : 1,
        .getBlackStone = board.GetDiskNum(GridState::BLACK),
        .getWhiteStone = board.GetDiskNum(GridState::WHITE),
        .getDailyPiece = getPieceNum,
        .enemyAiLevel = std::move(aiLevel),
        .enemyName = std::move(enemyName),
    });
    if (Count(dicSaveParam) > SAVE_HISTORY_MAX) dicSaveParam.erase(dicSaveParam.begin());
}

std::optional<std::string> GameHistoryData::OnReadServerData() const {
    if (dicSaveParam.empty()) return std::nullopt;
    const Data& game = dicSaveParam.back();
    MyJsonObject entry;
    entry.AddField("dVer", game.dataVersion);
    entry.AddField("gMode", ToInt(game.gameMode));
    entry.AddField("gTime", game.gameTime.ToString(Constants::SORTABLE_DATE_FORMAT));
    entry.AddField("gRecord", game.gameRecord);
    // The enum's number is sent, WIN 0, LOSS 1, DRAW 2, so reordering Outcome would change what
    // recorded results mean.
    entry.AddField("result", ToInt(game.win_or_loss));
    entry.AddField("stone", game.firstTurn);
    entry.AddField("bnum", game.getBlackStone);
    entry.AddField("wnum", game.getWhiteStone);
    entry.AddField("piece", game.getDailyPiece);
    entry.AddField("aiLv", game.enemyAiLevel);
    entry.AddField("eName", game.enemyName);
    return entry.print();
}

void GameHistoryData::OnWriteServerData(const MyJsonObject& array) {
    dicSaveParam.clear();
    MasterSource::ForEachRow(array, [&](const MyJsonObject& entry, int) { dicSaveParam.push_back(ReadEntry(entry)); });
}

}  // namespace luminar
