/*
 * Builds the parts that the collection's rows have in common and handles their taps. A row calls
 * `Init`, adds its own parts, calls `AddFrame` and then `Refresh`, which fills in the title and
 * the in-use sign. A tap runs through `OnClickBg` to the action given in `Init`.
 */
#include "collection/list/CollectionListContainer.h"

#include "collection/Captions.h"
#include "collection/data/CollectionDataManager.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_BG_TITLE_FIELD{.name = "mission_plate_subtitle_field",
                                        .type = SpriteType::SLICED,
                                        .pivot = Pivot::TOP,
                                        .pos = {0, 70, 0},
                                        .width = 560};
// The frame is 20 larger than the art of 104, which leaves 10 on each side.
constexpr SpriteParam SP_ART_FRAME{.name = "picture_frame", .type = SpriteType::SLICED, .width = 124, .height = 124};
constexpr SpriteParam SP_USE{.name = "in_use_sign", .pos = {-214, -32, 0}};
constexpr LabelParam LABEL_TITLE_PARAM{.pivot = Pivot::LEFT,
                                       .pos = {-145, 44, 0},
                                       .size = 27,
                                       .width = 235,
                                       .height = 30,
                                       .effect = LabelEffect::NONE,
                                       .font = LabelFont::MONOSPACED};

}  // namespace

void CollectionListContainer::Init(Picture picture, Callback<int> action, const SpriteParam& infoBg,
                                   const LabelParam& info) {
    BaseScrollContainer::Init();
    // The row shares ownership of the picture, so the picture lives at least as long as the row.
    collectionData = std::move(picture);
    onAction = std::move(action);
    SetTapAction(Bind(this, &CollectionListContainer::OnClickBg));

    AddView(DepthStep::BG_SP, CommonNGUISprite::Create(spBg, SP_BG_TITLE_FIELD));
    AddSpriteOnPlate(infoBg);
    spComplete = AddSpriteOnPlate({.name = "complete_mark", .pivot = Pivot::TOP_RIGHT, .pos = SP_MARK_POS});
    labelTitle = AddView(DepthStep::LABEL, CommonNGUILabel::Create(spBg, LABEL_TITLE_PARAM));
    labelInfo = AddView(DepthStep::LABEL, CommonNGUILabel::Create(spBg, info));
}

// It stands apart from `Init` so that a row can put its art on the plate first. It also makes
// `spUse`, so it must run before the first `Refresh`.
void CollectionListContainer::AddFrame() {
    AddSpriteOnPlate(SP_ART_FRAME).At(SP_ART_POS);
    spUse = AddSpriteOnPlate(SP_USE);
}

void CollectionListContainer::Refresh() {
    // The sign follows the board's current background only when the row is refreshed, so a change
    // of background calls for a refresh of both the old row and the new one.
    spUse->SetActive(collectionData->collectionId == CollectionDataManager::instanse().boardBgId);
    labelTitle->SetText(TitleOf(*collectionData));
}

void CollectionListContainer::OnClickBg() {
    // The test comes before the sound, so a tap on a row that does not take taps is silent.
    if (!clickFlag) return;
    PlaySe(SeType::SELECT_2);
    onAction(collectionData->collectionId);
}

}  // namespace luminar
