/*
 * Turns the start data and the progress data of an online game into text and back. Encode hands a
 * writing function to Util::Serialize, and Decode runs the matching reading function through
 * DecodeWith, which gives nothing instead of an exception. Fields carry no names in the text, so a
 * reader and its writer must keep the same order and be changed together. The checks sit on the
 * reading side: what is written here is not examined.
 */
#include "match/online/GamePayloads.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Log.h"
#include "core/util/Util.h"

namespace luminar {

namespace {

using Player = ProgressData::Player;

void Require(bool condition) {
    if (!condition) throw FormatError("it describes no possible game");
}

/// The data comes from another device, so a fault in it is not an error of this one.
template <class Data>
std::optional<Data> DecodeWith(Data (*read)(BinaryReader&), std::string_view text) {
    std::optional<Data> data;
    try {
        Util::Desirialize(text, [&](BinaryReader& reader) { data = read(reader); });
    } catch (const std::exception& fault) {
        Log::Debug("dropped the room's game data: {}", fault.what());
        // The reader may have filled this before the exception came, so it is emptied to keep a
        // half-accepted result from getting out.
        data.reset();
    }
    return data;
}

void WriteStart(BinaryWriter& writer, const StartData& start) {
    writer.WriteString(start.gameTransactionId);
    writer.WriteString(start.startPlayUserId);
}

StartData ReadStart(BinaryReader& reader) {
    // Braces fix the order of evaluation from left to right, so the transaction id is read first.
    // In plain call arguments the two reads could swap.
    StartData start{reader.ReadString(), reader.ReadString()};
    Require(!start.gameTransactionId.empty() && !start.startPlayUserId.empty());
    return start;
}

void WritePlayer(BinaryWriter& writer, const Player& player) {
    writer.WriteString(player.userId);
    writer.WriteInt32(player.photonPlayerId);
    writer.WriteString(player.userName);
    writer.WriteEnum(player.playerState);
    writer.WriteEnum(player.gameState);
    writer.WriteEnum(player.gameMode);
}

Player ReadPlayer(BinaryReader& reader) {
    Player player{reader.ReadString(),          reader.ReadInt32(),
                  reader.ReadString(),          reader.ReadEnum<GamePlayerData::State>(),
                  reader.ReadEnum<GameState>(), reader.ReadEnum<GameMode>()};
    // The placeholder id stands for nobody, as when a draw has no winner, so no seated player may
    // carry it.
    Require(!player.userId.empty() && player.userId != Constants::NONE_SET_USER_ID);
    return player;
}

ProgressData ReadProgress(BinaryReader& reader) {
    ProgressData data{.start = ReadStart(reader), .players = {ReadPlayer(reader), ReadPlayer(reader)}};
    const auto plays = [&](const std::string& userId) {
        // Exactly one match also rules out twins: if both players had the same id, the starting
        // player would be found twice or not at all, and the data is refused either way.
        return std::ranges::count(data.players, userId, &Player::userId) == 1;
    };
    Require(plays(data.start.startPlayUserId));
    // WriteProgress puts this state down as a constant, so it serves as a check and is not kept.
    Require(reader.ReadEnum<GameState>() == GameState::PLAYER_WAIT);
    data.board.ReadProgressData(reader);

    for (int left = reader.ReadCount(); left > 0; --left) {
        const std::string userId = reader.ReadString();
        const auto state = reader.ReadEnum<PlayerLeaveState>();
        // NONE is refused, since a present player has no entry, and so is a state for somebody who
        // is not one of the two players.
        Require(plays(userId) && (state == PlayerLeaveState::WAIT || state == PlayerLeaveState::PROXY));
        data.leaveStates.Set(userId, state);
    }
    data.onlineWaitNpcPlayState = reader.ReadEnum<WaitNpcPlay>();
    // The check takes whatever lies between the two ends, so a value added after ENDED would be
    // refused until the bound is moved.
    Require(data.onlineWaitNpcPlayState >= WaitNpcPlay::NONE && data.onlineWaitNpcPlayState <= WaitNpcPlay::ENDED);
    // The flag says whether the object follows. Without it nothing more is read.
    if (reader.ReadBool()) data.techniqueObject.emplace().ReadProgressData(reader);
    return data;
}

void WriteProgress(BinaryWriter& writer, const ProgressData& data) {
    WriteStart(writer, data.start);
    for (const Player& player : data.players) WritePlayer(writer, player);
    writer.WriteEnum(GameState::PLAYER_WAIT);
    data.board.WriteProgressData(writer);

    writer.WriteCount(data.leaveStates.size());
    for (const auto& [userId, state] : data.leaveStates) {
        writer.WriteString(userId);
        writer.WriteEnum(state);
    }
    writer.WriteEnum(data.onlineWaitNpcPlayState);
    writer.WriteBool(data.techniqueObject.has_value());
    if (data.techniqueObject) data.techniqueObject->WriteProgressData(writer);
}

}  // namespace

std::string StartData::Encode() const {
    return Util::Serialize([&](BinaryWriter& writer) { WriteStart(writer, *this); });
}

std::optional<StartData> StartData::Decode(std::string_view text) {
    return DecodeWith(ReadStart, text);
}

Player Player::Of(const GamePlayerData& record) {
    // Filled by position, so this list must follow the order in which the fields of Player are
    // declared.
    return {record.userId,
            record.photonPlayerId,
            record.GetUserName(),
            record.state(),
            static_cast<GameState>(record.GetGameState()),
            static_cast<GameMode>(record.GetGameMode())};
}

std::string ProgressData::Encode() const {
    return Util::Serialize([&](BinaryWriter& writer) { WriteProgress(writer, *this); });
}

std::optional<ProgressData> ProgressData::Decode(std::string_view text) {
    return DecodeWith(ReadProgress, text);
}

}  // namespace luminar
