/*
 * Tests the data behind the computer player and the texts: evaluation scores, the table of edge
 * shapes, the opening books and the technique descriptions. Where a table is built in, it is
 * checked as a whole, by building it again, by replaying all its lines or by measuring all its
 * texts. Small books and tables written out in the tests cover the parsing rules and the limits.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/Result.h"
#include "base/Text.h"
#include "engine/BookManager.h"
#include "engine/CoordinatesTransformer.h"
#include "engine/DataFile.h"
#include "engine/Evaluator.h"
#include "engine/TechniqueText.h"
#include "tests/engine/Positions.h"
#include "tools/lab/EdgeTable.h"

namespace luminar {
namespace {

using enum GridState;
using testing::ElementsAreArray;

TEST(Evaluator, ScoresTheFourImagesOfAGameAlike) {
    Random random(1);
    const auto evaluator = Evaluator::Shared(AIType::PATTERN);
    for (int numEmpty = 5; numEmpty < 55; ++numEmpty) {
        const Board game = RandomPosition(random, numEmpty);
        std::set<int> values;
        // The four legal first moves mirror one another. Each turn of the game is normalised by
        // the game's own first move and then mapped back for another one, which gives the same
        // game in four orientations.
        for (int first : After("").GetCanMovableList()) {
            std::vector<int> moves;
            for (int turn = 0; turn < game.turns; ++turn) {
                const int normal = CoordinatesTransformer(game.GetHistory(0)).Normalize(game.GetHistory(turn));
                moves.push_back(CoordinatesTransformer(first).Denormalize(normal));
            }
            values.insert(evaluator->GetEvalPattern(CopyAs(AIType::PATTERN, lab::Position(moves))));
        }
        EXPECT_EQ(values.size(), 1U) << game.CreateRecordData();
    }
}

TEST(Evaluator, WeighsLibertiesAndMobility) {
    const auto score = [](std::string_view record) {
        return Evaluator::Shared(AIType::LIBERTY)->GetEvalLiberty(CopyAs(AIType::LIBERTY, After(record)));
    };
    // All four discs touch five empty squares, so the liberties cancel out and the four possible
    // moves at 67 each remain.
    EXPECT_EQ(score(""), 4 * 67);
    // Three moves are possible. Black's discs touch 4, 5, 4 and 6 empty squares and white's one
    // disc 5, so the difference is 14 and the score 201 - 182 = 19.
    EXPECT_EQ(score("F5"), 3 * 67 - 13 * (4 + 5 + 4 + 6 - 5));

    Evaluator blank(AIType::PATTERN);
    // A table that is one value short must be refused as a whole.
    EXPECT_THROW(blank.SetEval(std::vector<std::int32_t>(Evaluator::NUM_EVAL - 1)), std::invalid_argument);
}

TEST(Evaluator, GivesABoardWithoutBlackTheLowestScoreOfAll) {
    const Board whiteWipedOut = After("E6F4E3F6G5D6E7F5C5");
    for (AIType aiType : {AIType::PATTERN, AIType::LIBERTY}) {
        const auto evaluator = Evaluator::Shared(aiType);
        const auto score = [&](const Board& board) {
            return aiType == AIType::PATTERN ? evaluator->GetEvalPattern(board) : evaluator->GetEvalLiberty(board);
        };
        Board board = CopyAs(aiType, whiteWipedOut);
        EXPECT_GT(score(board), Evaluator::WIPED_OUT);
        board.Reverse();
        // This is one above the smallest int, so the score can still be negated for the other side
        // without overflow.
        EXPECT_EQ(score(board), -2147483647);
    }
}

TEST(EdgeTable, DescribesEdges) {
    const Bytes table = lab::MakeEdgeTable();
    // The shipped data must equal what the generator makes, so a change to one calls for the
    // other.
    EXPECT_EQ(table, ReadDataFile("Data/edgeparam"));
    // Stable discs, wings, mountains and C-squares of black (1), then of white (2).
    const std::pair<const char*, std::array<int, 8>> cases[] = {
        {"01111100", {0, 1, 0, 0, 0, 0, 0, 0}}, {"02222220", {0, 0, 0, 0, 0, 0, 1, 0}},
        {"01000020", {0, 0, 0, 1, 0, 0, 0, 1}}, {"11120122", {3, 0, 0, 0, 2, 0, 0, 0}},
        {"12121211", {5, 0, 0, 0, 3, 0, 0, 0}}, {"01111120", {0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const auto& [edge, expected] : cases) {
        // The edge read as a base-3 number selects an entry of 8 bytes: 01000020 is 729 + 6 = 735,
        // so its entry starts at byte 5880.
        EXPECT_THAT(std::span(table).subspan(8 * std::stoi(edge, nullptr, 3), 8), ElementsAreArray(expected)) << edge;
    }
}

TEST(Book, AnswersInTheGamesOwnOrientation) {
    BookManager book;
    Random random(2);
    // The first move is answered even before any book has been set.
    EXPECT_EQ(book.Find(After(""), random), Board::E6);
    book.SetBook(Bytes{0x65, 0x46, 0x33, 0, 0x65, 0x46, 0x35, 0, 0x65, 0x66, 0x56, 0});

    std::set<int> answers;
    for (int draw = 0; draw < 30; ++draw) answers.insert(book.Find(After("F5D6"), random).value());
    EXPECT_EQ(answers, (std::set<int>{Board::C3, Board::C5}));
    // D3 C3 is the third line, F5 F6 E6, seen mirrored, so the answer E6 has to be turned back to
    // C4.
    EXPECT_EQ(book.Find(After("D3C3"), random), Board::C4);
    // These leave the book at the second move, by a pass, or at the end of a line.
    for (const char* record : {"F5F4", "F5PA", "F5D6C3"}) EXPECT_FALSE(book.Find(After(record), random)) << record;
}

TEST(Book, GrowsInTheOrderOfItsLinesAndFallsSilentAtTheTenthTurn) {
    BookManager book;
    Random random(3);
    // F5 alone, then F5 D6, F5 D6 C3 and F5 F6, then a line of twelve moves.
    book.SetBook(Bytes{0x65, 0,    0x65, 0x46, 0,    0x65, 0x46, 0x33, 0,    0x65, 0x66, 0, 0x65,
                       0x46, 0x35, 0x64, 0x53, 0x36, 0x43, 0x66, 0x56, 0x47, 0x73, 0x34, 0});
    std::set<int> answers;
    // Thirty draws are enough to see both answers when each is picked at random.
    for (int draw = 0; draw < 30; ++draw) answers.insert(book.Find(After("F5"), random).value());
    EXPECT_EQ(answers, (std::set<int>{Board::D6, Board::F6}));
    EXPECT_TRUE(book.IsBook(After("F5D6C3")));
    EXPECT_FALSE(book.IsBook(After("F5D6C3D3")));

    EXPECT_EQ(book.Find(After("F5D6C5F4E3C6D3F6E6"), random), Board::D7);
    // The line goes on with G3, but after ten turns the book no longer answers.
    EXPECT_EQ(book.Find(After("F5D6C5F4E3C6D3F6E6D7"), random), std::nullopt);
}

TEST(Book, EveryBuiltInLineIsLegal) {
    for (const char* name : {"Data/bbook", "Data/wbook"}) {
        const Bytes data = ReadDataFile(name);
        ASSERT_FALSE(data.empty());
        // The board is reset at each 0, so the last line needs its end mark too.
        EXPECT_EQ(data.back(), 0);
        Board board = After("");
        for (int byte : data) {
            if (byte == 0) {
                board.InitBoardData(true);
                continue;
            }
            // The digits count from 1 and Grid2Pos from 0: 0x65 becomes column 5 and row 4, which
            // is F5.
            ASSERT_GT(board.Movable(Board::Grid2Pos(byte / 16 - 1, byte % 16 - 1)), 0) << board.CreateRecordData();
            ASSERT_EQ(board.GetHistory(0), Board::F5);
        }
    }
}

TEST(TechniqueText, EveryNameHasATextThatFitsItsDialog) {
    const auto check = [](const TECHNIQUE_DATA& text) {
        EXPECT_THAT(TextLength(text.name), testing::AllOf(testing::Ge(1), testing::Le(16)));
        const auto lines = Split(text.info, '\n');
        EXPECT_EQ(lines.size(), 3U) << text.name;
        for (const std::string& line : lines) EXPECT_LE(TextLength(line), 25) << line;
    };
    // Stops before JOUSEKI, whose text depends on the opening and is covered by the next loop.
    for (int type = 1; type < static_cast<int>(TechniqueType::JOUSEKI); ++type)
        check(TechniqueText(TechniqueType{type}, BookType::NONE));
    for (int type = 1; type <= static_cast<int>(BookType::NEZUMI_BASIC); ++type)
        check(TechniqueText(TechniqueType::JOUSEKI, BookType{type}));
    EXPECT_EQ(TechniqueText(TechniqueType::JOUSEKI, BookType::TORA_BASIC).name, "虎定石");
    // For any other technique than JOUSEKI the opening is ignored.
    EXPECT_EQ(TechniqueText(TechniqueType::NAKAWARI, BookType::TORA_BASIC).name, "中割り");
}

TEST(TechniqueText, IsReadUpToTheFirstEmptyLineAndRefusesWhatItCannotTrust) {
    // The backslash and n in the text become a line break, the fourth field and the carriage
    // return are dropped, and entry 8 is never read because an empty line comes first.
    const auto table = ReadTechniqueData("5,中割り,一行目\\n二行目,余り\r\n7,Ｂ打ち,説明\n\n8,Ｃ打ち,読まれない");
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table.at(5).name, "中割り");
    EXPECT_EQ(table.at(5).info, "一行目\n二行目");
    EXPECT_EQ(table.at(7).info, "説明");

    // Refused are a number that cannot be read, a missing description and a number used twice.
    for (const char* bad : {"x,名前,説明", "5,名前", "5,名前,説明\n5,別名,説明"})
        EXPECT_THROW(ReadTechniqueData(bad), FormatError) << bad;
}

}  // namespace
}  // namespace luminar
