#include "tests/journeys/Steps.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Text.h"

namespace luminar {

namespace {

constexpr int RING_PLACES = 6;
constexpr int MOST_LOOKS = 300;

bool Offers(const nlohmann::json& sight, std::string_view name) {
    return std::ranges::any_of(sight["touchable"], [&](const nlohmann::json& thing) {
        return Contains(fmt::format("/{}/", thing["name"].get<std::string>()), fmt::format("/{}/", name));
    });
}

std::string IconOf(std::string_view tile) {
    return fmt::format("mode_icon_{}", tile);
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
        if (Offers(sight, "TitleInitUserInfoChangeDialog")) RegisterName(player);
        for (const std::string message : {"CommonNGUIDialog", "NewsDialog", "MissionClearDialog"}) {
            if (Offers(sight, message)) player.Do("tap object " + message);
        }
        player.Do("run 0.3");
    }
    throw std::runtime_error("the menu never took touches; on the screen: " + Join(player.Labels(), " | "));
}

void TurnToTile(Player& player, std::string_view tile) {
    for (int turn = 0; turn < RING_PLACES; ++turn) {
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

}  // namespace luminar
