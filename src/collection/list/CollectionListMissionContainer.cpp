/*
 * Builds the row of a picture from a mission or from the start, and shows it as locked or usable.
 * `Init` makes all the parts once; `Refresh` then chooses among them by the picture's type, by
 * `CanUse` and by the mission found for it. The texts and the progress come from
 * `MissionDataManager`.
 */
#include "collection/list/CollectionListMissionContainer.h"

#include "collection/Captions.h"
#include "collection/data/MissionDataManager.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_INFO_BG{
    .name = "order_field", .type = SpriteType::SLICED, .pos = {60, -16, 0}, .width = 424, .height = 78};
constexpr LabelParam LABEL_INFO_PARAM{.pivot = Pivot::LEFT,
                                      .pos = {-140, -18, 0},
                                      .size = 27,
                                      .width = 400,
                                      .height = 60,
                                      .effect = LabelEffect::NONE,
                                      .font = LabelFont::MONOSPACED};
constexpr int LABEL_TITLE_PREIN_ARCADE_WIDTH = 400;
constexpr Vec3 SP_NEW_POS{-22, 46, 0};
constexpr NumberParam NUMLABEL_PROGRESS{
    .pivot = Pivot::RIGHT, .pos = {200, 40, 0}, .scale = 0.5f, .color = Color::FromBytes(0, 64, 37), .spacingX = -2};

// The atlas is asked for names without the ending: "abc.png" becomes "abc", and a name without
// ".png" stays as it is.
std::string_view ThumbnailName(std::string_view resFileName) {
    constexpr std::string_view SUFFIX = ".png";
    if (resFileName.ends_with(SUFFIX)) resFileName.remove_suffix(SUFFIX.size());
    return resFileName;
}

}  // namespace

void CollectionListMissionContainer::Init(std::shared_ptr<const Atlas> atlasThumbnile, Picture picture,
                                          Callback<int> action) {
    CollectionListContainer::Init(std::move(picture), std::move(action), SP_INFO_BG, LABEL_INFO_PARAM);
    if (atlasThumbnile) {
        CommonNGUISprite& spThumbnail = AddSpriteOnPlate({.pos = SP_ART_POS});
        spThumbnail.SetImage(std::move(atlasThumbnile), ThumbnailName(collectionData->mst->resFileName));
        spThumbnail.SetImageSize(ART_SIZE, ART_SIZE);
    }
    spLock = AddSpriteOnPlate({.name = "unacquired_mark", .pos = SP_ART_POS});
    AddFrame();
    spNew = AddSpriteOnPlate({.name = "new_mark", .pos = SP_ART_POS + SP_NEW_POS});
    spProgress = AddSpriteOnPlate({.name = "progress_field", .pivot = Pivot::TOP_RIGHT, .pos = SP_MARK_POS});
    numlabelProgressNow = AddNumlabelOnPlate(NUMLABEL_PROGRESS);
    // The 1 is only a starting value; `Refresh` puts in the mission's real goal.
    numlabelProgressMax = AddNumlabelOnPlate(GoalOf(NUMLABEL_PROGRESS, 1));
    // Pictures of the other types have no progress field beside the title, so the title may grow
    // from 235 to 400.
    if (collectionData->type() != CollectionType::MISSION)
        labelTitle->SetParam({.width = LABEL_TITLE_PREIN_ARCADE_WIDTH});
    Refresh();
}

void CollectionListMissionContainer::Refresh() {
    CollectionListContainer::Refresh();
    const bool earned = collectionData->type() == CollectionType::MISSION;
    // Null for pictures that no mission unlocks, and also for a mission picture whose mission is
    // not in the master table.
    const auto* mission = earned ? MissionDataManager::GetMissionToCollection(collectionData->collectionId) : nullptr;
    // `OnClickBg` reads this flag, so a locked picture cannot be chosen.
    clickFlag = collectionData->CanUse();
    spLock->SetActive(!clickFlag);
    spComplete->SetActive(earned && clickFlag);
    spNew->SetActive(earned && collectionData->newFlg);
    // Progress shows only while the picture is locked; after that the complete mark has the same
    // corner.
    SetActiveAll(mission && !clickFlag, spProgress, numlabelProgressNow, numlabelProgressMax);
    // Without a mission there is no condition to describe, so the picture's own text is shown, and
    // the hidden progress numbers are left alone.
    if (!mission) return labelInfo->SetText(collectionData->mst->info);

    labelInfo->SetText(MissionDataManager::GetMissionClearInfo(mission->missionType, mission->param));
    // The number is shown as it comes and may pass the goal, such as 12 of 10.
    const auto [num, max] = MissionDataManager::GetMissionClearState(mission->missionType, mission->param);
    numlabelProgressNow->SetValue(num);
    numlabelProgressMax->SetValue(max);
}

}  // namespace luminar
