/*
 * Lays out what every ranked place has in common: plate, icon, frames, score and rank number. A
 * derived row calls InitPlace first, then adds its own parts and gives the icon its user. Whether
 * the place is the player's own is passed in as `selectFlag`, which picks the images and the frame
 * colour. The rank comes last, with a look chosen by its value and a size and position chosen by
 * its digits.
 */
#include "records/ranking/RankingRow.h"

#include "base/Numbers.h"
#include "client/icons/GameUserIconObject.h"
#include "core/Constants.h"
#include "records/statistics/RecordText.h"

namespace luminar {
namespace {

constexpr Vec3 SP_ICON_POS{0, 4, 0};
constexpr int SP_ICON_SIZE = 90;
constexpr std::string_view SP_BG_SELF_NAME = "ranking_plate_emerald";
constexpr std::string_view SP_BOARD_GRA_SELF_NAME = "ranking_plate_corner_deco_emerald";
constexpr std::string_view SP_BOARD_GRA_OTHER_NAME = "ranking_plate_corner_deco";
constexpr Vec3 SP_BOARD_GRA_POS{-279, 59, 0};
constexpr SpriteParam SP_FRAME_BOARD{
    .name = "ranking_board_deco", .type = SpriteType::SLICED, .pos = SP_ICON_POS, .width = 540, .height = 96};
constexpr SpriteParam SP_FRAME_ICON{
    .name = "ranking_board_icon_frame", .type = SpriteType::SLICED, .pos = SP_ICON_POS, .width = 108, .height = 96};
constexpr Vec3 SP_POINT_POS{-110, 26, 0};
constexpr SpriteParam SP_POINT{.name = "ranking_board_text_point", .pos = SP_POINT_POS};
constexpr Vec3 SP_UNIT_POS{-195, 30, 0};
constexpr Vec3 NUMLABEL_SCORE_POS{-55, -16, 0};

struct RankLook {
    std::string_view suffix;
    Color suffixColor;
    Color numberColor;
};
constexpr std::string_view SP_UNIT_NAME_ST = "ranking_abbreviation_st";
constexpr std::string_view SP_UNIT_NAME_ND = "ranking_abbreviation_nd";
constexpr std::string_view SP_UNIT_NAME_RD = "ranking_abbreviation_rd";
constexpr std::string_view SP_UNIT_NAME_TH = "ranking_abbreviation_th";
constexpr RankLook PODIUM[] = {
    {SP_UNIT_NAME_ST, Color::WHITE, Constants::COLOR_RANK_1},
    {SP_UNIT_NAME_ND, Color::WHITE, Constants::COLOR_RANK_2},
    {SP_UNIT_NAME_RD, Color::WHITE, Constants::COLOR_RANK_3},
};
// Serves every rank outside the podium, so also those past 100, despite the colour's name.
constexpr RankLook OTHER_RANK{SP_UNIT_NAME_TH, Constants::COLOR_RANK_4_100, Constants::COLOR_RANK_4_100};

// The longer the number, the smaller and higher it is drawn, which keeps it clear of the suffix.
struct RankPlace {
    Vec3 pos;
    float scale;
};
/// For one digit, two, and more.
constexpr RankPlace RANK_PLACES[] = {{{-260, 20, 0}, 1}, {{-270, 25, 0}, 0.9f}, {{-270, 30, 0}, 0.7f}};
constexpr int SMALL_DIGIT_WIDTH = 17;

}  // namespace

Color RankingRow::FrameColor(bool selectFlag) {
    return selectFlag ? Constants::COLOR_RANK_SP_FRAM_SELF : Constants::COLOR_RANK_SP_FRAM_OTHER;
}

void RankingRow::InitPlace(int rank, int score, bool selectFlag) {
    Init();
    // Other players' rows keep the image that the base gave the plate.
    if (selectFlag) spBg->SwapImage(SP_BG_SELF_NAME);
    iconObject = AddView(DepthStep::ICON_TEX, GameUserIconObject::Create(spBg, "", IconType::NONE).At(SP_ICON_POS));
    iconObject->SetTexSize(SP_ICON_SIZE);
    iconObject->SetClickActionEnable(false);  // a tap on it is a tap on the row

    const std::string_view corner = selectFlag ? SP_BOARD_GRA_SELF_NAME : SP_BOARD_GRA_OTHER_NAME;
    AddSpriteOnPlate({.name = corner, .pivot = Pivot::TOP_LEFT, .pos = SP_BOARD_GRA_POS});
    // These three are tinted by FrameColor; the corner above has a separate image for the player's
    // own row instead.
    for (const SpriteParam& frame : {SP_FRAME_BOARD, SP_FRAME_ICON, SP_POINT}) {
        AddSpriteOnPlate(frame).SetColor(FrameColor(selectFlag));
    }
    // A score above SHOWN_COUNT_MAX is shown as that maximum. The rank has no such cap.
    AddNumlabelOnPlate({.value = std::min(score, SHOWN_COUNT_MAX),
                        .pivot = Pivot::RIGHT,
                        .pos = NUMLABEL_SCORE_POS,
                        .scale = NUMLABEL_SCORE_SCALE});
    CreateRank(rank);
}

void RankingRow::CreateRank(int rank) {
    // Ranks 1 to 3 use PODIUM[rank - 1]. The range check keeps zero, negative and larger ranks
    // from indexing the array, and they take OTHER_RANK.
    const RankLook& look = rank >= 1 && rank <= Count(PODIUM) ? PODIUM[rank - 1] : OTHER_RANK;
    auto& number = AddNumlabelOnPlate(
        {.value = rank, .pivot = Pivot::LEFT, .color = look.numberColor, .spacingX = NUMLABEL_SPACING});
    // The number is created first because its digit count picks the place: one digit gives index
    // 0, two give 1, three or more give 2. This relies on GetNumLength being at least 1.
    const RankPlace& place = RANK_PLACES[std::min(number.GetNumLength(), Count(RANK_PLACES)) - 1];
    number.At(place.pos).SetScale(place.scale);

    // A rank of four digits or more would run into its suffix at the usual place, so the suffix moves aside.
    const int extraDigits = std::max(number.GetNumLength() - Count(RANK_PLACES), 0);
    // Rank 100 has no extra digit and leaves the suffix at x -195; rank 1234 has one, which moves
    // it by 17 to -178.
    const Vec3 suffixPos = SP_UNIT_POS + Vec3(extraDigits * SMALL_DIGIT_WIDTH, 0, 0);
    AddSpriteOnPlate({.name = look.suffix, .pos = suffixPos, .color = look.suffixColor});
}

}  // namespace luminar
