/*
 * Feeds arbitrary bytes to the readers of saved games, records, JSON, bundles, realtime messages
 * and ad replies. Each target either accepts the refusal that its reader is allowed or goes on to
 * use what was read, since damage may only show then. The seeds mostly come from the matching
 * writers, so the fuzzer starts from input that gets past the first checks. The table at the end
 * ties names, targets and seeds together.
 */
#include "ads/protocol/AdMessage.h"
#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/MyJsonObject.h"
#include "engine/Board.h"
#include "engine/TechniqueObject.h"
#include "platform/render/Texture.h"
#include "platform/storage/Bundle.h"
#include "realtime_wire/Messages.h"
#include "server/Json.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace luminar {
namespace {

// Six moves of two characters each, used as a seed both for the record and for the saved progress.
constexpr std::string_view OPENING = "F5D6C3D3C4F4";

/// A board that was accepted must stand being played to its end and taken back to its start.
void Exercise(Board& board, TechniqueObject& names) {
    // The turn limit ends the loop even if a damaged board never reports its end. The movable grid
    // has to be made for the current colour before the moves are listed, and a side without moves
    // passes.
    for (int turn = 0; turn < Board::NUM_HISTORY && !board.IsGameEnd(); ++turn) {
        board.MakeMovableGrid(board.currentColor);
        if (const auto moves = board.GetCanMovableList(); moves.empty()) {
            board.Pass();
        } else {
            // The technique is looked up while the move is still to be made.
            names.searchTechnique(board, moves.front());
            board.Movable(moves.front());
        }
    }
    board.CreateRecordData();
    for (int turn = board.GetTurns(); turn > 0; --turn) board.Undo();
}

// Board and names are read in turn from one reader, so the second starts where the first stopped.
// Only the reading may throw a FormatError; the play stands outside the try, so an exception there
// counts as a finding.
void TakeProgress(ByteView input) {
    Board board;
    TechniqueObject names;
    try {
        BinaryReader reader(input);
        board.ReadProgressData(reader);
        names.ReadProgressData(reader);
    } catch (const FormatError&) {
        return;
    }
    Exercise(board, names);
}

// Writes the board first and the names second, the order in which TakeProgress reads them.
std::vector<Bytes> ProgressSeeds() {
    Board board;
    board.SetRecordData(OPENING);
    BinaryWriter writer;
    board.WriteProgressData(writer);
    TechniqueObject().WriteProgressData(writer);
    return {writer.bytes()};
}

void TakeRecord(ByteView input) {
    // A record is only ever replayed, never played on.
    Board board;
    // A refused record is fine, but an accepted one must come back character for character.
    if (board.SetRecordData(AsText(input)) && board.CreateRecordData() != AsText(input)) {
        Log::Error("a game record changed on its way through the board");
    }
}

// Prints the parsed value, parses that text again and merges it into the original, so the
// printer's own output is tested as input too.
void TakeJson(ByteView input) {
    MyJsonObject value(AsText(input));
    value.Merge(MyJsonObject(value.print()));
}

void TakeBundle(ByteView input) {
    const auto bundle = Bundle::Open(input);
    if (!bundle) return;
    for (const auto& [file, content] : (*bundle)->entries()) {
        // Drops the last extension: "a.b.png" gives "a.b", and a name without a dot stays whole.
        // Each loader is tried on each name, whatever the entry really holds.
        const std::string name = file.substr(0, file.rfind('.'));
        (*bundle)->LoadAtlas(name);
        (*bundle)->LoadTexture(name);
        (*bundle)->LoadSound(name);
    }
}

std::vector<Bytes> BundleSeeds() {
    std::vector<Bytes> seeds;
    for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "host/ads")) {
        seeds.push_back(*ReadFile(file));
    }
    return seeds;
}

// The same bytes are tried as a message from either side, and whatever decodes must also stand
// being encoded.
void TakeRealtimeMessage(ByteView input) {
    if (const auto message = wire::DecodeClientMessage(AsText(input))) wire::Encode(*message);
    if (const auto message = wire::DecodeServiceMessage(AsText(input))) wire::Encode(*message);
}

std::vector<Bytes> RealtimeSeeds() {
    return {ToBytes(wire::Encode(wire::ClientMessage(wire::CreateRoom{.name = "room"}))),
            ToBytes(wire::Encode(wire::ServiceMessage(wire::Called{1, "call", {7, "text"}})))};
}

void TakeAdReply(ByteView input) {
    try {
        ConvertMsgPackData(input);
    } catch (const FormatError&) {
    }
}

std::vector<Bytes> AdReplySeeds() {
    return {server::Json::to_msgpack(server::Json::parse(R"({"system":{"response":"200"},"list":[{"id":"1"}]})"))};
}

}  // namespace

std::vector<FuzzTarget> FormatTargets() {
    // The name is what FUZZ_TARGET selects and what the files of saved findings begin with, so
    // renaming a target parts it from its findings.
    return {
        {"json", TakeJson, RealAnswers},
        {"progress", TakeProgress, ProgressSeeds},
        {"record", TakeRecord, [] { return std::vector<Bytes>{ToBytes(OPENING)}; }},
        {"bundle", TakeBundle, BundleSeeds},
        {"realtime", TakeRealtimeMessage, RealtimeSeeds},
        {"advert", TakeAdReply, AdReplySeeds},
    };
}

}  // namespace luminar
