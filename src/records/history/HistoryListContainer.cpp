/*
 * Builds one row of the history on spBg from its own copy of a game: heading, opponent, result and
 * lock. Init creates the parts, then SetFavorite gives them the locked or unlocked look. A tap on
 * the row hands out the game, while a tap on the lock hands out the row itself, and the list
 * decides whether to call SetFavorite again. Turning the lock changes `locked` but not the copied
 * entry, so the list can tell later which locks differ.
 */
#include "records/history/HistoryListContainer.h"

#include "base/Text.h"
#include "client/icons/GameUserIconObject.h"
#include "core/Constants.h"
#include "platform/input/HitBox.h"
#include "ui/lists/RowTap.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr std::string_view SP_BG_LOCK_NAME = "ranking_plate_emerald";
constexpr std::string_view SP_BG_UNLOCK_NAME = "ranking_plate";
constexpr std::string_view SP_BG_TITLE_FIELD_LOCK_NAME = "log_board_subtitle_field";
constexpr std::string_view SP_BG_TITLE_FIELD_UNLOCK_NAME = "mission_plate_subtitle_field";
constexpr std::string_view SP_LOCK_NAME = "log_favorite_lock";
constexpr std::string_view SP_UNLOCK_NAME = "log_favorite_unlock";
constexpr std::string_view SP_RESULT_WIN = "log_text_win";
constexpr std::string_view SP_RESULT_LOSE = "log_text_lose";
constexpr std::string_view SP_RESULT_DRAW = "log_text_draw";
constexpr std::string_view SP_STONE_BLACK = "stone_black";
constexpr std::string_view SP_STONE_WHITE = "stone_white";

constexpr Vec3 SP_BG_TITLE_FIELD_POS{0, 70, 0};
// The unlocked image is only a start value: SetFavorite, at the end of Init, chooses the image
// that is shown.
constexpr SpriteParam SP_BG_TITLE_FIELD{.name = SP_BG_TITLE_FIELD_UNLOCK_NAME,
                                        .type = SpriteType::SLICED,
                                        .pivot = Pivot::TOP,
                                        .pos = SP_BG_TITLE_FIELD_POS,
                                        .width = 560};
constexpr SpriteParam SP_LINE_DATE{.name = "log_board_text_base_line",
                                   .type = SpriteType::SLICED,
                                   .pivot = Pivot::LEFT,
                                   .pos = {-265, 35, 0},
                                   .width = 270};
// With the pivot at the left, x is the left edge: the date line runs from -265 to 5 and this one
// from 15 to 270, which leaves a gap of 10 between them.
constexpr SpriteParam SP_LINE_MODE{.name = "log_board_text_base_line",
                                   .type = SpriteType::SLICED,
                                   .pivot = Pivot::LEFT,
                                   .pos = {15, 35, 0},
                                   .width = 255};
constexpr SpriteParam SP_DATE{.name = "ranking_board_text_date", .pos = {-240, 50, 0}};
constexpr SpriteParam SP_MODE{.name = "log_board_text_mode", .pos = {40, 50, 0}};
constexpr LabelParam LAVEL_DATE_PARAM{.pos = {-105, 45, 0}, .size = 27, .height = 30, .effect = LabelEffect::NONE};
constexpr LabelParam LAVEL_MODE_PARAM{.pos = {166, 45, 0}, .size = 27, .height = 30, .effect = LabelEffect::NONE};

constexpr SpriteParam SP_NAME_FRAME{.name = "log_board_icon_name_frame",
                                    .type = SpriteType::SLICED,
                                    .pivot = Pivot::LEFT,
                                    .pos = {-160, -17, 0},
                                    .width = 355};
// The name starts at -80 and is 265 wide, so it ends at 185, inside the frame that runs from -160
// to 195.
constexpr LabelParam LAVEL_ENEMY_NAME_PARAM{.pivot = Pivot::LEFT,
                                            .pos = {-80, -30, 0},
                                            .size = 27,
                                            .width = 265,
                                            .height = 30,
                                            .effect = LabelEffect::NONE,
                                            .font = LabelFont::MONOSPACED};
constexpr Vec3 ICON_POS{-123, -17, 0};
constexpr int ICON_SIZE = 90;
constexpr float ICON_SCALE = 0.76f;

constexpr Vec3 SP_RESULT_POS{-217, -17, 0};
constexpr float STONE_SCALE = 0.8f;
constexpr Vec3 SP_LOCK_POS{236, -17, 0};
constexpr Vec2 LOCK_HIT_SIZE{120, 120};
// Shifts the touch area off the icon's middle: of the 120 by 120, 80 lie to the left of it and
// above, but only 40 to the right and below.
constexpr Vec3 LOCK_HIT_CENTRE{-20, 20, 0};

// Holds what differs between a locked and an unlocked row. A new difference needs a value in both
// constants below and a line in SetFavorite, or a turned lock would leave the old look behind.
struct Look {
    std::string_view plate, titleField, lock;
    Color caption, nameFrame, line;
};
constexpr Look LOCKED{SP_BG_LOCK_NAME,
                      SP_BG_TITLE_FIELD_LOCK_NAME,
                      SP_LOCK_NAME,
                      Constants::COLOR_HISTORY_SP_TOP_FIELD_TEXT_LOCK,
                      Constants::COLOR_HISTORY_SP_NAME_FRAM_LOCK,
                      Constants::COLOR_HISTORY_SP_TOP_FIELD_LINE_LOCK};
constexpr Look UNLOCKED{SP_BG_UNLOCK_NAME,
                        SP_BG_TITLE_FIELD_UNLOCK_NAME,
                        SP_UNLOCK_NAME,
                        Constants::COLOR_HISTORY_SP_TOP_FIELD_TEXT_UNLOCK,
                        Constants::COLOR_HISTORY_SP_NAME_FRAM_UNLOCK,
                        Constants::COLOR_HISTORY_SP_TOP_FIELD_LINE_UNLOCK};

// Whatever is neither WIN nor LOSS is shown as a draw, so a further outcome would be too.
std::string_view ResultSprite(GameHistoryData::Outcome outcome) {
    if (outcome == GameHistoryData::Outcome::WIN) return SP_RESULT_WIN;
    return outcome == GameHistoryData::Outcome::LOSS ? SP_RESULT_LOSE : SP_RESULT_DRAW;
}

}  // namespace

void HistoryListContainer::Init(const GameHistoryData::Data& entry, Callback<GameHistoryData::Data> onClick,
                                Callback<Ref<HistoryListContainer>> onClickLockIcon) {
    BaseScrollContainer::Init();
    // Comes before the Create methods, which read this copy and not the parameter.
    gameHistoryData = entry;
    CreateHeading();
    CreateOpponent();
    CreateResult();
    AddSpriteOnPlate({.name = "log_favorite_base", .pos = SP_LOCK_POS});
    // Made without an image; SetFavorite below supplies it.
    spLock = AddSpriteOnPlate({.pos = SP_LOCK_POS});
    // Has to follow the Create methods, since it recolours the sprites they make.
    SetFavorite(entry.favorite);

    // Hands out the row's own copy, so the entry given to Init need not outlive that call.
    SetTapAction(Bind(this, [this, onClick] {
        PlaySe(SeType::SELECT_2);
        onClick(gameHistoryData);
    }));
    spLock->MakeTouchable(LOCK_HIT_SIZE).centre = LOCK_HIT_CENTRE;
    // Told from a scroll as the row is, so that scrolling by a lock does not turn it.
    RowTap::Listen(spLock, Bind(this, [this, onClickLockIcon] {
                       PlaySe(SeType::SELECT_2);
                       // Leaves the lock as it is, because the row cannot know how many others are
                       // locked; the list counts them and then turns it or refuses.
                       onClickLockIcon(this);
                   }));
}

void HistoryListContainer::CreateHeading() {
    spBgTitleField = AddView(DepthStep::BG_SP, CommonNGUISprite::Create(spBg, SP_BG_TITLE_FIELD));
    spLineDate = AddSpriteOnPlate(SP_LINE_DATE);
    spLineMode = AddSpriteOnPlate(SP_LINE_MODE);
    spDate = AddSpriteOnPlate(SP_DATE);
    spMode = AddSpriteOnPlate(SP_MODE);
    // Month and day have no leading zero, hours and minutes do, and the hours run from 00 to 23.
    AddLabelOnPlate(LAVEL_DATE_PARAM, gameHistoryData.gameTime.ToString("yyyy.M.d HH:mm"));
    AddLabelOnPlate(LAVEL_MODE_PARAM, Constants::GAME_MODE_NAME(gameHistoryData.gameMode));
}

void HistoryListContainer::CreateOpponent() {
    auto& icon =
        GameUserIconObject::Create(spBg, Constants::NONE_SET_USER_ID, IconType::NONE).At(ICON_POS).Scaled(ICON_SCALE);
    AddView(DepthStep::ICON_TEX, icon).SetTexSize(ICON_SIZE);
    icon.SetClickActionEnable(false);  // a tap on it is a tap on the row
    // What enemyAiLevel holds depends on the mode. In DAILY and ARCADE it is read as a number that
    // selects an NPC icon; in the other modes the text goes to SetIcon unchanged.
    if (gameHistoryData.gameMode != GameMode::DAILY && gameHistoryData.gameMode != GameMode::ARCADE) {
        icon.SetIcon(gameHistoryData.enemyAiLevel);
    } else if (const int level = ParseInt(gameHistoryData.enemyAiLevel).value_or(-1); level >= 0) {
        // Reached only with a level of 0 or more. Text that is not a number counts as -1, as a
        // negative level does, and the icon stays as created, with type NONE.
        icon.SetUserIconNpc(Constants::GetNpcIconType(level));
    }
    spNameFrame = AddSpriteOnPlate(SP_NAME_FRAME);
    AddLabelOnPlate(LAVEL_ENEMY_NAME_PARAM, gameHistoryData.enemyName);
}

void HistoryListContainer::CreateResult() {
    // Only 0 gives the black stone; any other value gives the white one.
    const std::string_view stone = gameHistoryData.firstTurn == 0 ? SP_STONE_BLACK : SP_STONE_WHITE;
    AddSpriteOnPlate({.name = stone, .pos = SP_RESULT_POS, .scale = STONE_SCALE});
    AddSpriteOnPlate({.name = "log_board_result_base", .pos = SP_RESULT_POS});
    AddSpriteOnPlate({.name = ResultSprite(gameHistoryData.win_or_loss), .pos = SP_RESULT_POS});
}

// Sets each part of the look on every call, so it can be repeated and works in both directions
// without knowing the earlier state. The server is not told here.
void HistoryListContainer::SetFavorite(bool isLocked) {
    locked = isLocked;
    const Look& look = locked ? LOCKED : UNLOCKED;
    spBg->SwapImage(look.plate);
    spBgTitleField->SwapImage(look.titleField);
    spLock->SetImage(look.lock);
    spDate->SetColor(look.caption);
    spMode->SetColor(look.caption);
    spNameFrame->SetColor(look.nameFrame);
    spLineDate->SetColor(look.line);
    spLineMode->SetColor(look.line);
}

}  // namespace luminar
