#pragma once

#include <string_view>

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
void TurnToTile(Player& player, std::string_view tile);
/// `TurnToTile`, and a tap on it.
void OpenTile(Player& player, std::string_view tile);

}  // namespace luminar
