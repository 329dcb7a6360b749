#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AIType.h"
#include "engine/BookType.h"
#include "engine/Grid.h"
#include "engine/Pattern.h"
#include "engine/TechniqueType.h"

namespace luminar {

class BinaryReader;
class BinaryWriter;

/// The position of one game and the rules that change it.
///
/// A game is played with Movable and Pass. Below them lie three pairs of operations that only turn discs and take
/// them back, leaving the turn alone: FlipFix notes what it turned for the view, Flip is the fast one, and
/// FlipPattern keeps the pattern indexes. All push the same undo frame: the turned squares, the square played, the
/// turned discs' former colour, and their number.
class Board : public Squares {
public:
    using GridState = luminar::GridState;
    using DirType = luminar::DirType;
    using Pattern = luminar::Pattern;
    using FlipedList = std::map<DirType, std::vector<int>>;

    static constexpr int NUM_STACK = 1344;
    static constexpr int NUM_HISTORY = 128;

    int turns = 0;                              ///< turns played, passes included
    GridState currentColor = GridState::EMPTY;  ///< the side to move

    Board();
    /// Chooses the running totals to keep: liberties for LIBERTY, pattern indexes for PATTERN.
    void SetAi(AIType type) { aiType = type; }
    /// Starts a game, from the four centre discs or from an empty board.
    void InitBoardData(bool initSetStoneFlg);

    /// Plays for the side to move and returns the number of discs turned: 0, with nothing played, for any
    /// number that is not a legal square.
    int Movable(int grid);
    void Pass();
    /// Takes back the last turn; true when that was a move and not a pass.
    bool Undo();
    /// Names the move about to be played.
    void SetTechnique(TechniqueType type, BookType bookType);

    bool CanPlay(GridState color) const;
    bool CanPlay() const { return CanPlay(currentColor); }
    bool IsGameEnd() const { return !CanPlay(GridState::BLACK) && !CanPlay(GridState::WHITE); }
    /// The legal squares as of the last turn or MakeMovableGrid.
    bool CanMovable(int grid) const { return IsSquare(grid) && movables[Grid2Index(grid)]; }
    bool CanMovable(int x, int y) const;
    std::vector<int> GetCanMovableList() const;
    void MakeMovableGrid(GridState color);
    int CountMovables(GridState color) const;
    bool CanFlip(GridState color, int pos) const;
    int CountFlips(GridState color, int pos) const;
    int CountFlipsLine(GridState color, int pos, int dir) const;

    int FlipFix(GridState color, int pos);
    void UnflipFix();
    /// What the last FlipFix turned, by direction, each run from its far end.
    const FlipedList& GetFlipedList() const { return flipedDisks; }
    /// What the last UnflipFix gave back.
    const std::vector<int>& GetUnflipedList() const { return unflipedDisks; }
    int Flip(GridState color, int pos);
    void Unflip();
    int FlipPattern(GridState color, int pos);
    void UnflipPattern();

    /// Copies this game into `board`, which keeps its own AI type and works out its totals afresh.
    void Copy(Board& board) const;
    /// Copies this position into `board` as if the opponent were to move, with his good moves worked out.
    void CopyEnemy(Board& board) const;
    /// Exchanges the colours.
    void Reverse();

    /// The four below settle the score of a game that was given up; the discs stay as they are.
    void ForceSetBlackZero();
    void ForceSetWhiteZero();
    void ForceSetBlackNum(int num) { diskNum = {0, num, NUM_SQUARES - num}; }
    void ForceSetWhiteNum(int num) { ForceSetBlackNum(NUM_SQUARES - num); }
    int GetRetireBlackNum() const { return retireBlackNum; }
    int GetRetireWhiteNum() const { return retireWhiteNum; }

    GridState GetDisk(int pos) const { return disk.at(pos); }
    const std::array<GridState, NUM_DISK>& GetDisk() const { return disk; }
    int GetDiskNum(GridState state) const {
        const auto index = static_cast<std::size_t>(state);
        return index < diskNum.size() ? diskNum[index] : 0;
    }
    /// By how many discs `color` is ahead.
    int GetLead(GridState color) const { return GetDiskNum(color) - GetDiskNum(GetOpponent(color)); }
    int GetTurns() const { return turns; }
    void SetTurns(int value) { turns = value; }
    /// The square played at a turn, PASS or NOMOVE.
    int GetHistory(int turn) const { return history.at(turn); }
    TechniqueType GetHistoryTechnique(int turn) const { return historyTechnique.at(turn); }
    BookType GetHistoryBook(int turn) const { return historyBook.at(turn); }
    /// How many of a square's neighbours hold no disc.
    int GetLiberty(int pos) const { return liberty.at(pos); }
    int GetPattern(int id) const { return patternValue.at(id); }
    int GetPattern(Pattern id) const { return GetPattern(static_cast<int>(id)); }

    /// Works out the good moves of the side to move: those that turn only discs with discs all around them.
    void MakeGoodMovableGrid();
    const std::vector<int>& GetGoodMovableList() const { return goodMovablesList; }
    /// No neighbour of the square is empty.
    bool CheckBorderGrid(int pos) const;
    /// Discs of `color` run unbroken from the square to the rim.
    bool CheckColorLine(GridState color, int pos, int dir) const;

    /// The whole state, as kept for an interrupted game and sent to a player who joins one.
    void WriteProgressData(BinaryWriter& writer) const;
    /// Throws, leaving the board as it was, when the data is cut short or describes no possible game.
    void ReadProgressData(BinaryReader& reader);
    /// The game so far as text, such as "F5D6C3".
    std::string CreateRecordData() const;
    /// Loads a game for replay: the histories, `turns` and side to move are those of its end, the discs those of
    /// the start. False, leaving the board as it was, when the text is not a legal game.
    bool SetRecordData(std::string_view recordData);

private:
    void Clear();
    void EndTurn(int move);
    void CopyPosition(Board& board) const;
    void RefreshTotals();
    int& Count(GridState state) { return diskNum[static_cast<std::size_t>(state)]; }

    template <bool WITH_PATTERNS>
    void SetSquare(int pos, GridState from, GridState to);
    template <bool WITH_PATTERNS>
    int FlipLine(GridState color, int pos, int dir);
    template <bool WITH_PATTERNS>
    int FlipRuns(GridState color, int pos);
    template <bool WITH_PATTERNS>
    void PlaceDisk(GridState color, int pos, int turned);
    template <bool WITH_PATTERNS>
    void TakeBack();
    int FlipFixLine(GridState color, int pos, DirType dirType);

    void CalcLiberty();
    void ChangeLiberty(int pos, int change);
    void InitializePattern();

    bool CanGoodFlip(GridState color, int pos) const;
    int CheckGoodFlipsLine(GridState color, int pos, int dir) const;
    bool CheckBorderGrid_2(int pos) const;

    bool HasSoundCells() const;
    bool HasSoundStack() const;

    std::array<GridState, NUM_DISK> disk{};
    std::array<int, NUM_STACK> stack{};
    int sp = 0;
    std::array<int, 3> diskNum{};  ///< empty, black, white
    int retireBlackNum = 0;
    int retireWhiteNum = 0;
    std::array<int, NUM_HISTORY> history{};
    std::array<TechniqueType, NUM_HISTORY> historyTechnique{};
    std::array<BookType, NUM_HISTORY> historyBook{};
    std::array<bool, NUM_SQUARES> movables{};
    std::vector<int> goodMovablesList;
    AIType aiType = AIType::NONE;
    FlipedList flipedDisks;
    std::vector<int> unflipedDisks;
    std::array<int, NUM_DISK> liberty{};
    std::array<int, NUM_PATTERN_ID> patternValue{};
};

}  // namespace luminar
