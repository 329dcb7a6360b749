/*
 * Builds the row of a daily picture and switches it between two looks. `Init` lays the art, the
 * cover for an unfinished picture, the frame and the piece numbers on the plate, then calls
 * `Refresh`, which shows one look and hides the other.
 */
#include "collection/list/CollectionListCollectionContainer.h"

#include "base/Numbers.h"
#include "collection/Captions.h"
#include "collection/CollectionArt.h"
#include "core/Constants.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_INFO_BG{
    .name = "collection_text_field", .type = SpriteType::SLICED, .pos = {60, -18, 0}, .width = 410, .height = 65};
constexpr LabelParam LABEL_INFO_PARAM{.pivot = Pivot::LEFT,
                                      .pos = {-140, -18, 0},
                                      .width = 400,
                                      .effect = LabelEffect::NONE,
                                      .font = LabelFont::MONOSPACED};
constexpr SpriteParam SP_ART_UNCOMPLETE{.name = "collection_picture_uncomplete", .scale = 0.7f};
constexpr NumberParam NUMLABEL_PIECE{.pivot = Pivot::RIGHT, .pos = {150, -18, 0}, .scale = 0.8f};

}  // namespace

void CollectionListCollectionContainer::Init(Picture picture, Callback<int> action) {
    CollectionListContainer::Init(std::move(picture), std::move(action), SP_INFO_BG, LABEL_INFO_PARAM);
    AddView(DepthStep::ICON_TEX, CollectionArt::Create(spBg, ART_SIZE).At(SP_ART_POS))
        .SetPicture(collectionData->collectionId);
    spArtUncomplete = AddSpriteOnPlate(SP_ART_UNCOMPLETE).At(SP_ART_POS);
    AddFrame();
    numlabelPieceNow = AddNumlabelOnPlate(NUMLABEL_PIECE);
    numlabelPieceMax = AddNumlabelOnPlate(GoalOf(NUMLABEL_PIECE, Constants::PIECE_MAX));
    // This comes last because `Refresh` uses the labels and sprites made above, and the base's
    // part of it uses the sprite that `AddFrame` makes.
    Refresh();
}

void CollectionListCollectionContainer::Refresh() {
    CollectionListContainer::Refresh();
    labelInfo->SetText("完成日：" + collectionData->GetOpenDataString());
    // Only the number in hand changes; the goal was fixed at `PIECE_MAX` in `Init`.
    numlabelPieceNow->SetValue(Count(collectionData->hasPieseIndexs));
    // A usable picture shows its date and the complete mark, any other its piece count and the
    // cover. The hidden texts are set as well, so only visibility depends on the state.
    SetActiveAll(collectionData->CanUse(), labelInfo, spComplete);
    SetActiveAll(!collectionData->CanUse(), numlabelPieceNow, numlabelPieceMax, spArtUncomplete);
}

}  // namespace luminar
