// The two forms in which a Board is stored and sent: the progress data and the game record. Both may come from
// another player, so they are read into a spare board and checked before they replace anything.

#include <algorithm>
#include <utility>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "engine/Board.h"
#include "engine/TechniqueObject.h"

namespace luminar {

using enum GridState;

namespace {

// A move into a corner can turn six discs along each of three lines, 3 * 6 = 18.
constexpr int MAX_TURNED = 18;  // by one move
// A frame holds the turned squares first, then three entries: the square played, the former colour
// of the turned discs, and their number.
constexpr int FRAME_TAIL = 3;
// The largest number that eight base-3 digits can form, 3^8 - 1.
constexpr int MAX_PATTERN_INDEX = 6560;
constexpr int NUM_NEIGHBOURS = 8;
constexpr std::size_t CODE_LENGTH = 2;

template <class List>
void WriteList(BinaryWriter& writer, const List& list) {
    writer.WriteCount(list.size());
    for (auto value : list) writer.WriteInt32(static_cast<int>(value));
}

void Require(bool condition) {
    if (!condition) throw FormatError("the board data describes no possible game");
}

template <class T>
T ReadBetween(BinaryReader& reader, T low, T high) {
    const auto value = static_cast<T>(reader.ReadInt32());
    Require(low <= value && value <= high);
    return value;
}

void Expect(BinaryReader& reader, std::size_t value) {
    Require(reader.ReadInt32() == static_cast<int>(value));
}

// The bounds take no part in deducing T, so the array alone fixes the type and the constants
// convert to it.
template <class T, std::size_t SIZE>
void ReadList(BinaryReader& reader, std::array<T, SIZE>& list, std::type_identity_t<T> low,
              std::type_identity_t<T> high) {
    Expect(reader, SIZE);
    for (T& value : list) value = ReadBetween(reader, low, high);
}

}  // namespace

// The order of the fields is the format: ReadProgressData takes them in the same sequence, so a
// change here needs its match there.
void Board::WriteProgressData(BinaryWriter& writer) const {
    WriteList(writer, disk);
    WriteList(writer, stack);
    writer.WriteInt32(sp);
    writer.WriteCount(diskNum.size());
    for (GridState state : {EMPTY, BLACK, WHITE}) {
        writer.WriteEnum(state);
        writer.WriteInt32(GetDiskNum(state));
    }
    WriteList(writer, history);
    WriteList(writer, historyTechnique);
    WriteList(writer, historyBook);
    writer.WriteInt32(turns);
    writer.WriteEnum(currentColor);
    writer.WriteEnum(aiType);
    WriteList(writer, liberty);
    WriteList(writer, patternValue);
    // The reader stores none of these weights. It compares each with its own table, so pattern
    // values made with other weights are refused.
    writer.WriteCount(PATTERN_SLOTS.patternDiff.size());
    for (const auto& weights : PATTERN_SLOTS.patternDiff) WriteList(writer, weights);
}

// Any failed check throws before the final assignment, which leaves this board as it was.
void Board::ReadProgressData(BinaryReader& reader) {
    Board read;
    ReadList(reader, read.disk, WALL, WHITE);
    ReadList(reader, read.stack, 0, H8);
    read.sp = ReadBetween(reader, 0, NUM_STACK);
    Expect(reader, diskNum.size());
    for (GridState state : {EMPTY, BLACK, WHITE}) {
        Require(reader.ReadEnum<GridState>() == state);
        read.Count(state) = ReadBetween(reader, 0, NUM_SQUARES);
    }
    ReadList(reader, read.history, NOMOVE, H8);
    ReadList(reader, read.historyTechnique, TechniqueType::NONE, TechniqueType::JOUSEKI);
    ReadList(reader, read.historyBook, BookType::NONE, BookType::NEZUMI_BASIC);
    read.turns = ReadBetween(reader, 0, NUM_HISTORY - 1);
    read.currentColor = ReadBetween(reader, BLACK, WHITE);
    read.aiType = ReadBetween(reader, AIType::NONE, AIType::PATTERN_REVERSE);
    ReadList(reader, read.liberty, -NUM_NEIGHBOURS, NUM_NEIGHBOURS);
    ReadList(reader, read.patternValue, 0, MAX_PATTERN_INDEX);
    Expect(reader, PATTERN_SLOTS.patternDiff.size());
    for (const auto& weights : PATTERN_SLOTS.patternDiff) {
        Expect(reader, weights.size());
        for (int weight : weights) Expect(reader, weight);
    }

    // Position numbers cover walls as well as squares, so the range check on the history is not
    // enough. Negative entries are the ones that name no square.
    Require(std::ranges::all_of(read.history, [](int move) { return move < 0 || IsSquare(move); }));
    Require(read.HasSoundCells() && read.HasSoundStack());
    // The history must have room for the rest of the game, even with a pass before every move.
    Require(read.turns + 2 * std::ranges::count(read.disk, EMPTY) <= NUM_HISTORY);
    // The movable grid is not part of the data, so it is worked out from the cells once they have
    // passed.
    read.MakeMovableGrid(read.currentColor);
    *this = std::move(read);
}

/// The walls stand where they should, and the counts are those of the discs or those of a game given up.
bool Board::HasSoundCells() const {
    for (int pos = 0; pos < NUM_DISK; ++pos) {
        if ((disk[pos] == WALL) == IsSquare(pos)) return false;
    }
    const auto agrees = [&](GridState state) { return GetDiskNum(state) == std::ranges::count(disk, state); };
    const auto agreesOrRetired = [&](GridState color) { return agrees(color) || GetDiskNum(color) == 0; };
    // A settled count need not match the discs: 40 to 24 with no empties passes even if squares
    // are still open.
    const bool settled = GetDiskNum(EMPTY) == 0 && GetDiskNum(BLACK) + GetDiskNum(WHITE) == NUM_SQUARES;
    return settled || (agrees(EMPTY) && agreesOrRetired(BLACK) && agreesOrRetired(WHITE));
}

/// Every frame can be taken back in turn. Each then stands for a disc of its own, so the stack has room for the
/// rest of the game.
bool Board::HasSoundStack() const {
    auto cells = disk;
    for (int top = sp; top > 0;) {
        const int turned = stack[top - 1];
        // This test must come before the other reads, as it keeps them inside the stack. With two
        // turned discs a frame takes 2 + 3 = 5 entries: squares at 0 and 1, the square played at
        // 2, the colour at 3, the number at 4.
        if (turned < 1 || turned > MAX_TURNED || top < turned + FRAME_TAIL) return false;
        const auto former = static_cast<GridState>(stack[top - 2]);
        if (former != BLACK && former != WHITE) return false;
        // Both the disc played and the turned ones must now show the mover's colour. Writing the
        // older state at once makes a square listed twice in a frame fail the second time; only
        // the copy is changed.
        const auto giveBack = [&](int pos, GridState state) {
            return std::exchange(cells[pos], state) == GetOpponent(former);
        };
        top -= FRAME_TAIL;
        if (!giveBack(stack[top], EMPTY)) return false;
        for (int i = 0; i < turned; ++i) {
            if (!giveBack(stack[--top], former)) return false;
        }
    }
    return true;
}

std::string Board::CreateRecordData() const {
    std::string record;
    // Unused entries add nothing, because MoveCode gives an empty string for them. F5, D6 and a
    // pass become "F5D6PA".
    for (int move : history) record += MoveCode(move);
    return record;
}

// The record is replayed move by move on a spare board, and a refusal on the way leaves this one
// unchanged.
bool Board::SetRecordData(std::string_view recordData) {
    if (recordData.size() > NUM_HISTORY * CODE_LENGTH) return false;
    Board game;
    game.SetAi(aiType);
    game.InitBoardData(true);
    TechniqueObject technique;
    for (std::size_t at = 0; at < recordData.size(); at += CODE_LENGTH) {
        // A pair that cannot be read, or a single character left at the end, becomes NOMOVE and
        // goes on to the CanMovable test.
        const int move = ParseMoveCode(recordData.substr(at, CODE_LENGTH)).value_or(NOMOVE);
        if (move == PASS) {
            game.Pass();
            continue;
        }
        if (!game.CanMovable(move)) return false;
        // The opening is looked up with the move still to be played, so this must stay ahead of
        // Movable.
        technique.searchTechnique(game, move);
        game.SetTechnique(technique.showTechniqueType, technique.showBookType);
        game.Movable(move);
    }
    while (game.sp > 0) game.UnflipFix();
    *this = std::move(game);
    return true;
}

}  // namespace luminar
