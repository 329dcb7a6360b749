/*
 * Holds the tables of entries for each board and builds a tile from one of their rows. `LayoutsOf`
 * gives the rows of a board, and `Init` makes the plate, its pictures and the glow, and ties a tap
 * to the board type and entry number. The plate is the parent of all the other sprites and takes
 * the touches. Pictures kept in `pictures` share the plate's depth numbering and greying, while
 * the glow is held apart from both.
 */
#include "title/menu/TitleTile.h"

#include <string>

#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/PressTint.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

namespace {

constexpr std::string_view ATLAS = "Title";
constexpr std::string_view BLUE = "mode_button_blue";
constexpr std::string_view GREEN = "mode_button_green";
/// The other game's own icon and name stand on its tile.
constexpr std::string_view OTHER_GAME_ICON = "ic_launcher";
constexpr float OTHER_GAME_ICON_SCALE = 0.45f;

// Two tiles above and three below. With touch squares of 180, neighbours in the lower row are 5
// apart, and the two rows meet at y = -110 without overlapping.
constexpr Vec2 UPPER_LEFT{-130, -20};
constexpr Vec2 UPPER_RIGHT{130, -20};
constexpr Vec2 LOWER_LEFT{-185, -200};
constexpr Vec2 LOWER_MIDDLE{0, -200};
constexpr Vec2 LOWER_RIGHT{185, -200};

// A row carries its own entry number and position, so the order of rows decides neither. Rows that
// name no plate get the red one.
constexpr TitleTile::Layout GAME_1P_TILES[]{
    {BoardGame1PType::DAILY, UPPER_RIGHT, "mode_icon_daily", "mode_text_daily"},
    {BoardGame1PType::CHARENGE, UPPER_LEFT, "mode_icon_challenge", "mode_text_challenge"},
    {BoardGame1PType::COLLECTION_MISSION, LOWER_LEFT, "mode_icon_collection_mission", "mode_text_mission"},
    {BoardGame1PType::COLLECTION_DAILY, LOWER_MIDDLE, "mode_icon_collection_daily", "mode_text_collection_daily"},
    {BoardGame1PType::PRESENT, LOWER_RIGHT, "mode_icon_present", "mode_text_present", BLUE},
};
constexpr TitleTile::Layout GAME_VS_TILES[]{
    {BoardGameVSType::TOURNAMENT, UPPER_LEFT, "mode_icon_tournament", "mode_text_tournament"},
    {BoardGameVSType::FREE, UPPER_RIGHT, "mode_icon_free", "mode_text_free"},
    {BoardGameVSType::FACE_2_FACE, LOWER_MIDDLE, "mode_icon_face_to_face", "mode_text_face_to_face"},
    {BoardGameVSType::PASSWORD, LOWER_LEFT, "mode_icon_password", "mode_text_password"},
    {BoardGameVSType::TOL_MEK, LOWER_RIGHT, OTHER_GAME_ICON, "mode_text_pick_up", BLUE},
};
constexpr TitleTile::Layout OPTION_TILES[]{
    {BoardOptionType::OPTION, UPPER_LEFT, "mode_icon_setting", "mode_text_setting"},
    {BoardOptionType::SUPPORT, LOWER_LEFT, "mode_icon_inquiry", "mode_text_inquiry"},
    {BoardOptionType::HELP, UPPER_RIGHT, "mode_icon_help", "mode_text_help"},
    {BoardOptionType::INHERIT, LOWER_MIDDLE, "mode_icon_customer_code", "mode_text_code"},
    {BoardOptionType::VELMORA, LOWER_RIGHT, "mode_icon_velmora_app", "mode_text_velmora", BLUE},
};
// Two larger tiles: touch squares of 250 with centres 280 apart leave 30 between them.
constexpr TitleTile::Layout RANKING_TILES[]{
    {BoardRankingType::NORMAL, {-140, -95}, "mode_icon_normal_ranking", "mode_text_ranking_normal", GREEN},
    {BoardRankingType::EVENT, {140, -95}, "mode_icon_event_ranking", "mode_text_ranking_event", GREEN},
};
// Changes of name and icon have no tile, as the profile card reports them itself.
constexpr TitleTile::Layout PROFILE_TILES[]{
    {BoardProfileType::FRIEND, LOWER_LEFT, "mode_icon_friend_list", "mode_text_friend_list"},
    {BoardProfileType::PLAY_LOG, LOWER_RIGHT, "mode_icon_log", "mode_text_log"},
    {BoardProfileType::RECORD, LOWER_MIDDLE, "mode_icon_record", "mode_text_recode"},
};

// `size` is the side of the square that takes touches, and `glowSize` that of the glow before its
// scale. Without `titleEnPos` a tile gets no English name.
struct Format {
    int size;
    int glowSize;
    Vec2 iconPos;
    std::optional<Vec2> titleEnPos;
    Vec2 titleJpPos;
};
constexpr Format NORMAL_FORMAT{180, 192, {0, 40}, Vec2{0, -20}, {0, -50}};
constexpr Format RANKING_FORMAT{250, 278, {0, 30}, std::nullopt, {0, -70}};

/// How far the attention mark stands out over the plate's top-left corner.
constexpr float MARK_OVERHANG = 6;
constexpr float GLOW_TIME = 0.2f;

}  // namespace

// The spans view constant tables and so stay valid for the whole run. A type without a table gets
// an empty span.
std::span<const TitleTile::Layout> TitleTile::LayoutsOf(BoardType boardType) {
    switch (boardType) {
    case BoardType::GAME_1P: return GAME_1P_TILES;
    case BoardType::GAME_VS: return GAME_VS_TILES;
    case BoardType::OPTION: return OPTION_TILES;
    case BoardType::RANKING: return RANKING_TILES;
    case BoardType::PROFILE: return PROFILE_TILES;
    }
    return {};
}

void TitleTile::Init(BoardType boardType, const Layout& layout, BoardEntryAction onClick) {
    const Format& format = boardType == BoardType::RANKING ? RANKING_FORMAT : NORMAL_FORMAT;
    const bool otherGame = layout.icon == OTHER_GAME_ICON;
    const std::string title(layout.title);

    SetPosition(Vec3(layout.pos, 0));
    spBg = CommonNGUISprite::Create(this, {.atlas = ATLAS, .name = layout.plate});
    // The entry number is copied into the handler, which must not depend on `layout` still
    // existing at the time of a tap.
    spBg->MakeTouchable(Vec2(format.size), [=, index = layout.index] { onClick(boardType, index); });

    AddPicture(layout.icon, format.iconPos).SetScale(otherGame ? OTHER_GAME_ICON_SCALE : 1);
    if (format.titleEnPos) AddPicture(title + "_en", *format.titleEnPos);
    // The other game's tile has a Japanese name picture of its own, while its English one follows
    // the usual pattern.
    AddPicture(otherGame ? "mode_text_pick_up_tolmek_jp" : title + "_jp", format.titleJpPos);

    spNotification = AddPicture("attention_mark", {0, 0});
    // Placed only now because the offset needs the sizes of both sprites. For a plate of 180 and a
    // mark of 40 it is (180 - 40) / 2 + 6 = 76, so the mark sits at (-76, 76).
    spNotification->SetPosition(Vec3(((spBg->size() - spNotification->size()) / 2.f + MARK_OVERHANG) * Vec2(-1, 1), 0));
    SetNotification(false);

    // Created directly and not through `AddPicture`, which keeps it out of `SetDepth` and
    // `SetAvailable`; its depth has to come from `SetDepthAdd`. It is clear until a press tints
    // it.
    spClick = CommonNGUISprite::Create(spBg, {.atlas = "UIAdd",
                                              .name = "square_button_add",
                                              .pos = {0, 2, 0},
                                              .width = format.glowSize,
                                              .height = format.glowSize,
                                              .scale = 2,
                                              .color = Constants::COLOR_CLEAR});
    spBg->node().Add<PressTint>(spClick->GetSprite(), Constants::COLOR_CLEAR, Color::WHITE, GLOW_TIME);
}

CommonNGUISprite& TitleTile::AddPicture(std::string_view name, Vec2 pos) {
    // The caller gets the sprite itself and not the element of the vector, so the result stays
    // usable when later pictures make the vector grow.
    return pictures.emplace_back(CommonNGUISprite::Create(spBg, {.atlas = ATLAS, .name = name, .pos = Vec3(pos, 0)}));
}

int TitleTile::SetDepth(int depth) {
    // Pictures follow the plate in the order of their creation: icon, names, then the attention
    // mark.
    return ChainDepth(depth, spBg, pictures);
}

int TitleTile::SetDepthAdd(int depth) {
    return spClick->SetDepth(depth);
}

void TitleTile::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(spBg->node(), enabled);
}

void TitleTile::SetAvailable(bool available) {
    // The attention mark is one of `pictures` and turns grey with the rest.
    ForEachPart([=](CommonNGUISprite& sprite) { sprite.SetColor(available ? Color::WHITE : Color::GREY); }, spBg,
                pictures);
}

void TitleTile::SetNotification(bool shown) {
    spNotification->SetActive(shown);
}

}  // namespace luminar
