/*
 * Tests the naming of moves by technique and by opening. A TechniqueObject is given the position
 * before a move together with the move, and leaves the name in showTechniqueType. It also
 * remembers things from one move to the next, so the moves of a game have to be fed to it in
 * order, and its saved form must carry that memory. Openings are looked up separately, from the
 * moves of a position.
 */
#include <gmock/gmock.h>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "engine/BookManager.h"
#include "engine/OpeningLines.h"
#include "engine/TechniqueObject.h"
#include "tests/engine/Positions.h"

namespace luminar {
namespace {

using enum TechniqueType;

/// Games whose last move earns each name.
const std::pair<TechniqueType, std::string_view> EXAMPLES[] = {
    {NONE, "E6F4F3D6C6"},
    {ITTE_KAESI, "E6F6C4C5D6"},
    {DANGO_ISI, "C4E3F6C5C6D6E6E7"},
    {KABE, "E6F4F3D6C6C7F5F6"},
    {HIPPARI, "E6F4G3F6F5E7F3D6"},
    {NAKAWARI, "E6D6C7F5F4F6"},
    {A_UCHI, "E6D6C6D7C8"},
    {B_UCHI, "F5F6F7G5H4"},
    {C_UCHI, "E6F4G3D6C4H2"},
    {BLOCK, "E6F6F5D6E7G5C6F4H5E8F8D8C8"},
    {TYUHEN_YOKOTORI, "E6F6F5F4G4G6G5G3"},
    {WING, "E6F6F5D6G7E3C6D7E8E7D8F8G8C7C8"},
    {YAMA, "E6D6C4F6E7F8C6C5E8C7G8F4D7F7D8B3B7C8B8"},
    {X_UCHI, "C4C3E6D6B2"},
    {SUMI_UCHI, "E6F6F5F4G7H8"},
    {TEDOMARI, "E6F4G3G4D3D6G5H2F6G6F5"},
    {SITEI_UCHI, "F5F6F7E3C3C6D6C5E2B2B6G7"},
    {RENDA, "E6F4G3E7D6C5D3G4F3F5F6G6G7G5D7C6F7C3H3H4E3C2C7D2B5E2H6E8H5H8H7B8D8H2C8"},
    {TUKETE, "C4C3D3E3E2E1F1"},
    {KIRIKAESI, "E6F6F5D6E7G5C6F4H5E8F8D8"},
    {GUUSU_RIRON, "E6F6G6D6C3F4C4C5D7E7F5H6C6C8C7B6F8E8A6B4F7"},
    {GYAKU_GUUSU_RIRON, "E6F6F5D6D7G5G4E7H5E3D8G6F7H3F4H7F3F2C6C7F1F8"},
    {YASURI_SEME, "C4C3E6D6B2F6C5B3C7B1B4E3A1D7A2"},
    {SENTYAKU, "E6F4D3C6D6F6E3F3C5C4F5"},
    {SYOUKYOHOU, "E6F6D3E7F5F4G3"},
    {AKKA, "C4C3C2E3D3C6E6"},
    {JOUSEKI, "F5D6C3"},
};

TEST(TechniqueObject, NamesEachTechniqueEvenWhenSavedAndRestoredBetweenMoves) {
    for (const auto& [expected, record] : EXAMPLES) {
        BinaryWriter saved;
        // Saves an untouched object, so that the first move goes through the same restore step as
        // the later ones.
        TechniqueObject().WriteProgressData(saved);
        TechniqueType name = NONE;
        for (std::size_t at = 0; at < record.size(); at += 2) {
            // A new object for each move means that nothing survives except what the saved bytes
            // hold.
            TechniqueObject technique;
            BinaryReader reader(saved.bytes());
            technique.ReadProgressData(reader);
            // The position stops short of the move, which is passed separately and not yet played.
            Board position = After(record.substr(0, at));
            technique.searchTechnique(position, Board::ParseMoveCode(record.substr(at, 2)).value());
            name = technique.showTechniqueType;
            // Emptied first, because writing appends and the next reader would start with the
            // older state.
            saved = {};
            technique.WriteProgressData(saved);
        }
        EXPECT_EQ(name, expected) << record;
    }
}

TEST(TechniqueObject, SavesTheEdgesInTheOrderUpUnderRightLeft) {
    TechniqueObject technique;
    Board position = After("F5F6F7G5");
    technique.searchTechnique(position, Board::H4);
    BinaryWriter saved;
    technique.WriteProgressData(saved);

    Bytes expected(32);
    // The first four bytes are one flag per edge, so index 2 is the right edge, where H4 lies.
    // Four squares of four bytes each follow, low byte first; the third starts at 4 + 4 * 2 = 12.
    expected[2] = 1;
    expected[12] = Board::H4;
    EXPECT_EQ(saved.bytes(), expected);
}

TEST(TechniqueObject, WorksOutAgainTheGoodMovesOfTheBoardItNamesAMoveOnAndChangesNothingElse) {
    Board board = After("E6D6C7F5F4");
    const Board untouched = board;
    TechniqueObject technique;
    technique.searchTechnique(board, Board::F6);

    EXPECT_EQ(technique.showTechniqueType, NAKAWARI);
    // The list of good moves is the one thing on the board that the search may change; the
    // comparisons below cover the rest.
    EXPECT_THAT(board.GetGoodMovableList(), testing::Contains(Board::F6));
    EXPECT_EQ(board.GetDisk(), untouched.GetDisk());
    EXPECT_EQ(board.CreateRecordData(), untouched.CreateRecordData());
    EXPECT_EQ(board.currentColor, untouched.currentColor);
    EXPECT_EQ(board.turns, untouched.turns);
}

TEST(TechniqueObject, FallsSilentLateInTheGame) {
    Board board = After("E6F6F5F4G7");
    TechniqueObject technique;
    // The discs stay the same and the turn count alone is overwritten: a corner move is named
    // after 57 turns and no longer after 58.
    for (auto [turns, expected] : {std::pair{57, SUMI_UCHI}, {58, NONE}}) {
        board.turns = turns;
        technique.searchTechnique(board, Board::H8);
        EXPECT_EQ(technique.showTechniqueType, expected);
    }
}

TEST(Openings, EveryLineIsLegalAndEndsInItsOwnName) {
    for (const BOOK_KIFU_DATA& line : BOOK_KIFU_DATA_TABLE) {
        // The full line must yield its own type, so no two lines of different types may end in the
        // same position as far as the lookup can tell.
        EXPECT_EQ(BookManager::Named().TechniqueFind(lab::Position(line.Moves())), line.type) << line.kifu;
    }
}

TEST(Openings, AreNamedPartWayAndInAnyOrientation) {
    // E6 F4 E3 is F5 D6 C5 mirrored. Further moves can replace a name with a more specific one,
    // and a move that leaves the known lines, such as the last C5, removes it.
    const std::pair<std::string_view, BookType> cases[] = {
        {"F5D6", BookType::NONE},           {"E6F4E3", BookType::USAGI_BASIC},
        {"F5D6C3", BookType::TORA_BASIC},   {"F5D6C4D3C3F4", BookType::TORA_BASIC_2},
        {"F5D6C4D3C3F4C5", BookType::NONE},
    };
    for (const auto& [record, expected] : cases) {
        EXPECT_EQ(BookManager::Named().TechniqueFind(After(record)), expected) << record;
    }
}

}  // namespace
}  // namespace luminar
