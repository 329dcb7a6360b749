#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tests/journeys/Player.h"

namespace luminar {

/// Whether something takes touches now whose path in the scene has `name` as one of its parts.
bool CanTouch(Player& player, std::string_view name);

/// Fills in the dialog that welcomes a new player, and closes the transfer data that follows.
void RegisterName(Player& player, std::string_view name = "ルミナ");

/// From the start of the game, or from anywhere on the way to the title, until the title's menu takes touches. It taps
/// the start button and every message that comes between, and registers a new player's name.
void ReachMenu(Player& player);
/// `ReachMenu`, then turns the ring until it shows the tile. A tile goes by its icon, less "mode_icon_": "challenge",
/// "daily", "free", "face_to_face", "setting", "friend_list" and so on, as in assets/sprites/Title/icons.svg.
/// The maker's other game is "tol_mek".
void TurnToTile(Player& player, std::string_view tile);
/// `TurnToTile`, and a tap on it.
void OpenTile(Player& player, std::string_view tile);
/// `ReachMenu`, for a player who has a mission and a piece but has not seen the one-player board: it must announce
/// both.
void ExpectCollectionToOpen(Player& player);

/// From the menu to the list of pictures, and from there to the puzzle of the first.
void OpenCollection(Player& player);
void OpenPuzzle(Player& player);
/// The middles of the puzzle's pieces that take touches and are not covered, by their names.
std::map<std::string, std::pair<int, int>> LoosePieces(Player& player);

/// Opens the player's transfer data, and reads the code that stands below his name.
std::string ReadCustomerCode(Player& player, std::string_view name);
/// Fills in the dialog that takes over an account, and sends it.
void EnterAccount(Player& player, std::string_view name, std::string_view code);

/// Each goes from the ready screen of its mode to the player's first move.
void StartArcadeGame(Player& player, int level = 1, bool playBlack = true);
void StartDailyGame(Player& player, int day);
void StartLocalGame(Player& player);

enum class Hue { GREEN = 1, BLUE = 2 };
/// The share of the board's middle, in a screenshot, in which that colour clearly outweighs the other two.
double ShareOfBoard(Player& player, Hue hue);

/// Taps the open match menu's row of that caption at `x`, scrolling down to it first if need be.
void TapRow(Player& player, std::string_view caption, int x = 450);
/// Opens the match menu for that.
void ChooseInMenu(Player& player, std::string_view caption);

/// What the player is after. To win he plays well, and takes every puzzle piece that he can. To lose he plays as
/// badly as he can, which the first levels do too: choose the sixteenth or a later one.
enum class Aim { WIN, LOSE };

/// Waits until the board takes a move, tapping passes away and playing on when all pieces are lost. False when the game
/// has ended instead. Either way it checks that the discs on the screen are those of the game.
bool AwaitMove(Player& player);
/// The board must take a move.
void PlayMove(Player& player, Aim aim = Aim::WIN);
/// That many moves, and then `AwaitMove`.
void PlayMoves(Player& player, int moves, Aim aim = Aim::WIN);
/// Until the result screen begins. When two share the device, black has the aim and white the other one.
void PlayToEnd(Player& player, Aim aim);

}  // namespace luminar
