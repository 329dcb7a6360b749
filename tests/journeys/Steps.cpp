/*
 * Drives the game by text commands handed to Player::Do and reads its state back as JSON from
 * Player::See. Nothing is kept here between calls, so a step starts from what the screen shows.
 * Progress is made in bounded loops: look, answer the dialog that is in the way, let a little time
 * run, look again. Finding a tile goes through ReachMenu before each look at the ring. In a match,
 * AwaitMove must have returned true before PlayMove, which replays the record into a Board and
 * lets an engine pick the square.
 */
#include "tests/journeys/Steps.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Text.h"
#include "engine/AI.h"
#include "engine/Board.h"
#include "platform/render/Image.h"

namespace luminar {

namespace {

constexpr int RING_PLACES = 6;
constexpr int MOST_LOOKS = 300;

bool Offers(const nlohmann::json& sight, std::string_view name) {
    return std::ranges::any_of(sight["touchable"], [&](const nlohmann::json& thing) {
        // The slashes make whole path parts match: "ArrowLeft" is found in "Stage/ArrowLeft" but
        // not in "Stage/ArrowLeftShade". A name may also span parts, as
        // "InheritInputDialog/CommonNGUIButton" does.
        return Contains(fmt::format("/{}/", thing["name"].get<std::string>()), fmt::format("/{}/", name));
    });
}

std::string IconOf(std::string_view tile) {
    return tile == "tol_mek" ? "ic_launcher" : fmt::format("mode_icon_{}", tile);
}

/// Through a first visit's introduction, to the dialog of one level or day.
void ChooseOpponent(Player& player, std::string_view squareName, int number) {
    player.Do("wait scene Game");
    // If the bottom button takes touches already, no introduction is in the way and the body never
    // runs.
    for (int look = 0; look < MOST_LOOKS && !CanTouch(player, "CommonNGUIButtonBottom"); ++look) {
        if (CanTouch(player, "CommonNGUIDialog")) player.Do("tap object CommonNGUIDialog");
        player.Do("run 0.3");
    }
    player.Do(fmt::format("tap object {} #{}", squareName, number));
}

void PressStart(Player& player) {
    player.Do("tap sprite button_text_start_jp\nwait turn");
}

Board BoardOf(const nlohmann::json& sight) {
    const std::string record = sight["match"]["record"];
    Board board;
    board.InitBoardData(true);
    // Two characters make a move, so "F5D6C5" is replayed as three; an empty record leaves the
    // start position. A code that Movable turns down counts as a pass and is not tried again
    // afterwards.
    for (std::size_t at = 0; at < record.size(); at += 2) {
        const int move = Board::ParseMoveCode(record.substr(at, 2)).value();
        if (!board.Movable(move)) board.Pass();
    }
    return board;
}

// The board must have at least one move: with an empty list neither aim has a square to return.
int ChooseMove(const Board& board, Aim aim, const std::vector<std::string>& pieces) {
    const std::vector<int> moves = board.GetCanMovableList();
    const auto takesPiece = [&](int move) { return std::ranges::count(pieces, Board::MoveCode(move)) > 0; };
    const auto adviser = AI::ForLevel({.aiType = AIType::PATTERN, .depthMid = 4}, 1);
    if (aim == Aim::WIN) {
        // A puzzle piece goes before a good move: the first listed square that holds one is taken,
        // and the engine is asked when there is none.
        const auto piece = std::ranges::find_if(moves, takesPiece);
        return piece != moves.end() ? *piece : adviser->ChooseMove(board, false, RandomType::NONE);
    }

    // Each move is tried on a copy, because Movable changes the board. The search then runs with
    // the opponent to move, so the highest value marks the move that helps him most.
    return std::ranges::max(moves, {}, [&](int move) {
        Board after = board;
        after.Movable(move);
        // Moves that take a piece or leave the opponent without a move rank last, and are chosen
        // only when nothing else is left.
        if (takesPiece(move) || !after.CanPlay()) return INT_MIN;
        adviser->Search(after);
        return adviser->GetSearchValue();
    });
}

}  // namespace

bool CanTouch(Player& player, std::string_view name) {
    return Offers(player.See(), name);
}

void RegisterName(Player& player, std::string_view name) {
    player.Do(fmt::format("tap object InputObject\ntype {}\nsubmit", name));
    player.Do("tap sprite button_text_decide_jp\nwait text で名前登録を行います\ntap sprite button_text_decide_jp");
    player.Do("tap object CommonNGUIButtonClose");
}

void ReachMenu(Player& player) {
    player.Do("wait scene Title");
    for (int look = 0; look < MOST_LOOKS; ++look) {
        const nlohmann::json sight = player.See();
        if (Offers(sight, "ArrowLeft")) return;
        if (Offers(sight, "GameStart")) player.Do("tap object GameStart");
        // This registers the default name. A test that needs another one must call RegisterName
        // itself before it first comes here.
        if (Offers(sight, "TitleInitUserInfoChangeDialog")) RegisterName(player);
        // The sight is older than the taps above, so a message that they bring up is met at the
        // next look.
        for (const std::string message : {"CommonNGUIDialog", "NewsDialog", "MissionClearDialog"}) {
            if (Offers(sight, message)) player.Do("tap object " + message);
        }
        player.Do("run 0.3");
    }
    throw std::runtime_error("the menu never took touches; on the screen: " + Join(player.Labels(), " | "));
}

void TurnToTile(Player& player, std::string_view tile) {
    for (int turn = 0; turn < RING_PLACES; ++turn) {
        // Going through ReachMenu again after a turn clears any message that the newly shown board
        // raises, before its tiles are looked for.
        ReachMenu(player);
        if (player.SeesSprite(IconOf(tile))) return;
        player.Do("tap object ArrowLeft");
    }
    throw std::runtime_error("no board has the tile " + IconOf(tile));
}

void OpenTile(Player& player, std::string_view tile) {
    TurnToTile(player, tile);
    player.Do("tap sprite " + IconOf(tile));
}

void StartArcadeGame(Player& player, int level, bool playBlack) {
    ChooseOpponent(player, "GameReadyArcadeListContainer", level);
    player.Do("wait sprite button_text_start_jp");
    const std::string otherColor = playBlack ? "move_second_button" : "move_first_button";
    // Black moves first, so for black the picture of moving second is the wrong one. If it is not
    // shown, the colour is right already and must not be tapped.
    if (player.SeesSprite(otherColor)) player.Do("tap sprite " + otherColor);
    PressStart(player);
}

void StartDailyGame(Player& player, int day) {
    ChooseOpponent(player, "GameReadyDailyCalendarDayObject", day);
    PressStart(player);
}

void StartLocalGame(Player& player) {
    player.Do("wait scene Game");
    PressStart(player);
}

double ShareOfBoard(Player& player, Hue hue) {
    constexpr int LEFT = 100, TOP = 350, SIDE = 400, MARGIN = 15;
    const Path file = player.dataFolder() / "board.png";
    player.Do("shot " + file.string());
    const Image image = *Image::Decode(*ReadFile(file));
    // The values of Hue are places in a pixel's bytes: 1 is green and 2 is blue.
    const int channel = static_cast<int>(hue);
    int count = 0;
    for (int y = TOP; y < TOP + SIDE; ++y) {
        for (int x = LEFT; x < LEFT + SIDE; ++x) {
            const std::uint8_t* pixel = &image.pixels.at(4 * (y * image.width + x));
            // The comparison adds 0 or 1. With green 120, red 100 and blue 104, 120 > 104 + 15
            // counts; green 119 would not.
            count += pixel[channel] > std::max(pixel[(channel + 1) % 3], pixel[(channel + 2) % 3]) + MARGIN;
        }
    }
    return static_cast<double>(count) / (SIDE * SIDE);
}

void TapRow(Player& player, std::string_view caption, int x) {
    // The list starts here on every screen, and ends a little above the rule that closes the window.
    constexpr int HIGHEST_ROW_Y = 350;
    constexpr int ABOVE_LOWEST_RULE = 40;
    constexpr int DRAGS_TO_TOP = 2;
    for (int drag = 0; drag < 8; ++drag) {
        const nlohmann::json sight = player.Do("run 1\nsee");
        int lowestRowY = 0;
        for (const auto& sprite : sight["sprites"]) {
            // The last such line in the list sets the limit. Without one it stays 0, and no row
            // can be tapped in this look.
            if (sprite["name"] == "window_deco_line") lowestRowY = sprite["rect"][1].get<int>() - ABOVE_LOWEST_RULE;
        }
        for (const auto& label : sight["labels"]) {
            // The point lies 28 below the label's top: a top at 330 gives 358, which is inside the
            // list, while 322 gives 350, which is not.
            const int y = label["rect"][1].get<int>() + 28;
            if (label["text"] == caption && y > HIGHEST_ROW_Y && y < lowestRowY) {
                return void(player.Do(fmt::format("tap {} {}", x, y)));
            }
        }
        // The list keeps its place between showings: back to its top, then down a little at a time. Rows have gaps
        // that do not drag, so each drag starts elsewhere than the last.
        const int from = 620 - 40 * (drag % 2);
        // The first two drags go down the screen, 340 to 620 and 300 to 580, and bring the list to
        // its top. Later ones go up, 620 to 420 and 580 to 380, and show lower rows.
        player.Do(drag < DRAGS_TO_TOP ? fmt::format("drag 200 {} 200 {}", from - 280, from)
                                      : fmt::format("drag 200 {} 200 {}", from, from - 200));
    }
    throw std::runtime_error(fmt::format("the menu has no row {}", caption));
}

void ChooseInMenu(Player& player, std::string_view caption) {
    player.Do("tap object GameMenuButton");
    TapRow(player, caption);
}

bool AwaitMove(Player& player) {
    for (int look = 0; look < MOST_LOOKS; ++look) {
        const nlohmann::json sight = player.See();
        const bool ended = sight["match"]["state"] == "VIEW_RESULT";
        if (ended || sight["turn"]) {
            // The discs are compared only here, when a move is awaited or the game is over, since
            // they may still be turning in between.
            EXPECT_EQ(sight["board"], sight["match"]["position"]) << "after " << sight["match"]["record"];
            return !ended;
        }
        if (Offers(sight, "GameDailyRetireConfirmDialog")) {
            player.Do("tap sprite button_text_continue_jp");
        } else if (Offers(sight, "CommonNGUIDialog")) {
            player.Do("tap object CommonNGUIDialog");
        }
        player.Do("run 0.7");
    }
    throw std::runtime_error("the board never took a move; on the screen: " + Join(player.Labels(), " | "));
}

void PlayMove(Player& player, Aim aim) {
    const nlohmann::json sight = player.See();
    player.Do("square " + Board::MoveCode(ChooseMove(BoardOf(sight), aim, sight["pieces"])));
}

// AwaitMove comes first in the condition, so two moves run as await, play, await, play, await. A
// game that ends earlier stops the loop.
void PlayMoves(Player& player, int moves, Aim aim) {
    while (AwaitMove(player) && moves-- > 0) PlayMove(player, aim);
}

void PlayToEnd(Player& player, Aim aim) {
    const Aim otherAim = aim == Aim::WIN ? Aim::LOSE : Aim::WIN;
    const bool shared = player.SeesText("プレイヤー 2");
    while (AwaitMove(player)) {
        PlayMove(player, shared && BoardOf(player.See()).currentColor == GridState::WHITE ? otherAim : aim);
    }
}

void OpenCollection(Player& player) {
    OpenTile(player, "collection_daily");
    player.Do("wait object CollectionListCollectionContainer\nrun 1");
}

void OpenPuzzle(Player& player) {
    player.Do("tap object CollectionListCollectionContainer #1\nwait object CollectionPieceViewer/Buttons\nrun 0.3");
}

std::map<std::string, std::pair<int, int>> LoosePieces(Player& player) {
    std::map<std::string, std::pair<int, int>> pieces;
    const nlohmann::json seen = player.See();
    for (const auto& thing : seen["touchable"]) {
        const std::string name = Split(thing["name"].get<std::string>(), '/').back();
        const std::vector<int> rect = thing["rect"];
        // A rect is left, top, width and height; {100, 200, 51, 40} gives the middle (125, 220).
        if (name.starts_with("Piece_")) pieces[name] = {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }
    return pieces;
}

std::string ReadCustomerCode(Player& player, std::string_view name) {
    OpenTile(player, "customer_code");
    player.Do("wait object TitleInheritDialog");
    player.Shot("transfer");
    player.Do("tap sprite button_text_code_check_jp\nwait object InheritConfirmDialog/CommonNGUIButtonClose");
    const std::vector<std::string> labels = player.Labels();
    // The code is the label right after the first one that equals the name. If the name is missing
    // or comes last, the index is past the end and at() throws.
    return labels.at(std::ranges::find(labels, name) - labels.begin() + 1);
}

void EnterAccount(Player& player, std::string_view name, std::string_view code) {
    player.Do("wait object InheritInputDialog/CommonNGUIButton");
    player.Do(fmt::format("tap object InputObject #1\ntype {}\nsubmit", name));
    player.Do(fmt::format("tap object InputObject #2\ntype {}\nsubmit", code));
    player.Shot("transfer-input");
    player.Do("tap sprite button_text_execute_jp");
}

void ExpectCollectionToOpen(Player& player) {
    ReachMenu(player);
    // The board's own introduction comes first, then the mission's message, then the collection's;
    // the taps must keep that order.
    player.Do("tap object ArrowLeft\ntap text ひとりで遊ぶ\ntap text ミッションが開かれました");
    player.Do("tap text コレクションが開かれました\nwait object ArrowLeft");
}

}  // namespace luminar
