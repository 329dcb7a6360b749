/*
 * Tests the board: legal moves, the different ways to make and take back a move, the saved form of
 * a game and the text form of its record. Boards of each AI type are kept side by side and
 * compared with freshly built ones, which shows up any running total that drifts. Saved bytes
 * double as a fingerprint of the whole state where a test claims that nothing has changed.
 */
#include <gmock/gmock.h>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "tests/engine/Positions.h"

namespace luminar {
namespace {

using enum GridState;
using testing::ElementsAre;

Bytes Progress(const Board& board) {
    BinaryWriter writer;
    board.WriteProgressData(writer);
    return writer.bytes();
}

void Read(Board& board, const Bytes& bytes) {
    BinaryReader reader(bytes);
    board.ReadProgressData(reader);
}

TEST(Board, LeafCountsAreThePublishedOnes) {
    Board board = After("");
    // The increment comes before the call, so 4 belongs to depth 1 and 24571284 to depth 10.
    for (int depth = 0; std::uint64_t leaves : {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288, 24571284}) {
        EXPECT_EQ(lab::Perft(board, ++depth), leaves);
    }
}

TEST(Board, RefusesEveryNumberThatIsNoLegalSquare) {
    Board board = After("");
    EXPECT_THAT(board.GetCanMovableList(), ElementsAre(Board::D3, Board::C4, Board::F5, Board::E6));
    const Bytes before = Progress(board);
    // A1 is empty but turns nothing, D4 is taken, and the plain numbers are wall cells or lie off
    // the board altogether.
    for (int pos : {int{Board::A1}, int{Board::D4}, -2, -1, 0, 36, 81, 91, 1 << 30, -(1 << 30)}) {
        EXPECT_FALSE(board.CanMovable(pos)) << pos;
        EXPECT_EQ(board.Movable(pos), 0) << pos;
    }
    // With nine cells to a row, column 12 of row 1 and column 3 of row 2 share the offset 21, so
    // the column needs a range check of its own.
    EXPECT_FALSE(board.CanMovable(12, 1));  // D3, if columns ran on into the next row
    EXPECT_EQ(Progress(board), before);
}

TEST(Board, ListsTurnedDiscsFromTheFarEnd) {
    Board board = After("F5D6");
    // White plays although black is to move: FlipFix takes the colour from its argument. G5 turns
    // F5 and E5 up to the white disc on D5.
    EXPECT_EQ(board.FlipFix(WHITE, Board::G5), 2);
    EXPECT_THAT(board.GetFlipedList().at(DirType::LEFT), ElementsAre(Board::E5, Board::F5));
    board.UnflipFix();
    EXPECT_THAT(board.GetUnflipedList(), ElementsAre(Board::F5, Board::E5));
}

TEST(Board, AllWaysOfMovingAgreeAndRunningTotalsMatchFreshOnes) {
    Random random(1);
    Board plain = After(""), patterns = CopyAs(AIType::PATTERN, plain), liberties = CopyAs(AIType::LIBERTY, plain);
    // A pattern is a base-3 number with black as 1 and white as 2, the first square weighing most.
    // White on the fourth square and black on the fifth give 2 * 81 + 27 = 189; white on both
    // gives 162 + 54 = 216.
    EXPECT_EQ(patterns.GetPattern(Pattern::LINE_4_2), 189);
    EXPECT_EQ(patterns.GetPattern(Pattern::DIAG_8_1), 216);

    for (int step = 0; step < 3000; ++step) {
        // Two steps in five go back, so the walk crosses the same depths many times and undoing is
        // tested as much as playing.
        if (plain.IsGameEnd() || (plain.turns > 0 && random.Next(5) < 2)) {
            // Passes are made on the plain board alone. Undo returns false when it takes one back,
            // and the other two boards then have no move to undo.
            if (plain.Undo()) {
                patterns.UnflipPattern();
                liberties.Unflip();
            }
        } else if (!plain.CanPlay()) {
            plain.Pass();
        } else {
            // Movable changes the side to move, so the mover and the expected count are taken
            // beforehand.
            const GridState mover = plain.currentColor;
            const int pos = lab::AnyLegalMove(plain, random);
            const int turned = plain.CountFlips(mover, pos);
            ASSERT_EQ(plain.Movable(pos), turned);
            ASSERT_EQ(patterns.FlipPattern(mover, pos), turned);
            ASSERT_EQ(liberties.Flip(mover, pos), turned);
        }

        ASSERT_EQ(patterns.GetDisk(), plain.GetDisk());
        ASSERT_EQ(liberties.GetDisk(), plain.GetDisk());
        for (GridState state : {EMPTY, BLACK, WHITE})
            ASSERT_EQ(patterns.GetDiskNum(state), std::ranges::count(plain.GetDisk(), state));
        // Copying rebuilds the totals from the discs, independently of the moves that led there.
        const Board freshPatterns = CopyAs(AIType::PATTERN, plain), freshLiberties = CopyAs(AIType::LIBERTY, plain);
        for (int id = 0; id < NUM_PATTERN_ID; ++id) ASSERT_EQ(patterns.GetPattern(id), freshPatterns.GetPattern(id));
        for (int pos : ALL_SQUARES) ASSERT_EQ(liberties.GetLiberty(pos), freshLiberties.GetLiberty(pos));
    }
}

TEST(Board, AReversedGameUnwindsToTheReversedStart) {
    Board board = After("F5D6C3D3C4");
    board.Reverse();
    // White was to move after five turns, so Reverse swaps the side to move along with the discs.
    // The undo steps below show that the stored moves are swapped too.
    EXPECT_EQ(board.currentColor, BLACK);
    while (board.turns > 0) board.Undo();
    EXPECT_EQ(board.GetDisk(Board::D4), BLACK);
    EXPECT_EQ(board.GetDisk(Board::E4), WHITE);
    EXPECT_EQ(board.GetLead(BLACK), 0);
}

TEST(Board, CountsStepsAlongALine) {
    EXPECT_EQ(Board::GetDirIndex(Board::A1, Board::D4, DirType::DOWN_RIGHT), 3);
    // A2 comes after G1 in the numbering but not on its line, so the answer is 0 steps.
    EXPECT_EQ(Board::GetDirIndex(Board::G1, Board::A2, DirType::RIGHT), 0);
}

TEST(ProgressData, CarriesAGameOverEvenOneGivenUp) {
    Random random(2);
    for (int numEmpty = 60; numEmpty > 0; --numEmpty) {
        // The remainders by 2 and by 3 combine both AI types with a game won by force for either
        // side and one left as played.
        Board game = CopyAs(numEmpty % 2 ? AIType::LIBERTY : AIType::PATTERN, RandomPosition(random, numEmpty));
        if (numEmpty % 3 == 1) game.ForceSetBlackZero();
        if (numEmpty % 3 == 2) game.ForceSetWhiteNum(40);
        const Bytes bytes = Progress(game);
        ASSERT_EQ(bytes.size(), 10432U);

        Board read;
        Read(read, bytes);
        // Writing the loaded board again compares all saved fields at once, including those
        // without a getter.
        EXPECT_EQ(Progress(read), bytes);
        EXPECT_EQ(read.GetCanMovableList(), game.GetCanMovableList());
    }
}

TEST(ProgressData, DamageIsRefusedAndChangesNothing) {
    // Where things lie, counted in 32-bit values. The game below has two frames of one turned disc each.
    constexpr int CELLS = 1, STACK = 93, SP = 1437, COUNTS = 1439, HISTORY = 1446, TURNS = 1832;
    // A stack frame here takes four values: the turned cell, the played square, the colour and the
    // number turned. Two frames end at 8, so an sp of 7 points inside one. For the history case,
    // 100 turns plus the 58 squares still empty make 158, beyond the 128 that is already refused.
    const struct {
        const char* what;
        int at, value;
    } cases[] = {
        {"cell count", 0, 92},
        {"hole in the wall", CELLS + 18, 0},
        {"wall on a square", CELLS + Board::A1, -1},
        {"unknown colour", CELLS + Board::A1, 3},
        {"uncounted disc", CELLS + Board::A1, 1},
        {"turned cell off the board", STACK, 500},
        {"turned cell in the wall", STACK, 18},
        {"played square empty", STACK + 5, Board::A1},
        {"frame colour", STACK + 6, 0},
        {"frame too long", STACK + 7, 9},
        {"sp inside a frame", SP, 7},
        {"sp too high", SP, 1345},
        {"sp negative", SP, -4},
        {"count key", COUNTS, 7},
        {"count", COUNTS + 3, 30},
        {"move", HISTORY, 18},
        {"technique", HISTORY + 129, 28},
        {"opening", HISTORY + 258, 81},
        {"turns too high", TURNS, 128},
        {"no room in the history for the rest", TURNS, 100},
        {"turns negative", TURNS, -1},
        {"side to move", TURNS + 1, 0},
        {"AI type", TURNS + 2, 6},
        {"last weight", 2607, 5},
    };
    const Bytes sound = Progress(After("F5D6"));
    // The board holds another game than the damaged bytes, so even a partial load would show in
    // the final comparison.
    Board board = After("C4");
    const Bytes before = Progress(board);
    for (const auto& [what, at, value] : cases) {
        BinaryWriter patch;
        patch.WriteInt32(value);
        Bytes damaged = sound;
        // Offsets count 32-bit values, hence the factor of 4.
        std::ranges::copy(patch.bytes(), damaged.begin() + 4 * at);
        EXPECT_THROW(Read(board, damaged), FormatError) << what;
    }
    EXPECT_THROW(Read(board, Bytes(sound.begin(), sound.end() - 1)), FormatError);
    EXPECT_EQ(Progress(board), before);
}

TEST(GameRecord, LoadsWithNamesAndTheStartPositionShowing) {
    Board board;
    ASSERT_TRUE(board.SetRecordData("F5D6C5PAD3"));
    // PA is a pass and takes up a turn of its own. It is accepted here although white could move.
    EXPECT_EQ(board.CreateRecordData(), "F5D6C5PAD3");
    EXPECT_EQ(board.turns, 5);
    EXPECT_EQ(board.currentColor, WHITE);
    EXPECT_EQ(board.GetHistoryTechnique(2), TechniqueType::JOUSEKI);
    EXPECT_EQ(board.GetHistoryBook(2), BookType::USAGI_BASIC);
    // Loading fills the history but leaves the discs at the start, ready for replay.
    EXPECT_EQ(board.GetDisk(), After("").GetDisk());

    std::string passes;
    for (int turn = 0; turn <= Board::NUM_HISTORY; ++turn) passes += "PA";
    for (const std::string& bad :
         {std::string("f5"), std::string("F5D"), std::string("F5I9"), std::string("F5A1"), passes}) {
        // Three of these begin with a legal F5 or a pass and go wrong later, so the turn count
        // below also shows that a refused record leaves the loaded one in place.
        EXPECT_FALSE(board.SetRecordData(bad)) << bad;
    }
    EXPECT_EQ(board.turns, 5);
}

}  // namespace
}  // namespace luminar
