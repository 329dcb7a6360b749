/*
 * Shows one picture of a list at a time and reports the id chosen. Two indexes drive it:
 * selectIndex is the page asked for, viewIndex the page whose picture is in the frame, and while
 * they differ a load is due. Paging goes through ChangeSelectIndex, which restarts the rest,
 * renews the caption and has FetchSelected replace the running routine. LoadAssetBundle waits,
 * loads and hands the picture to ShowPicture, which makes the indexes equal, after which
 * SetLoading unlocks the buttons.
 */
#include "matchview/dialogs/GameSelectBoardDialog.h"

#include <algorithm>

#include "base/Numbers.h"
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "core/Constants.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 700;
constexpr int TEX_ART_SIZE = 300;
constexpr Vec3 TEX_ART_POS{0, 110, 0};
constexpr int SP_FRAME_POS_ADJUST = 6;
// Made inactive: the bars first appear with a picture, in ShowPicture.
constexpr SpriteParam SP_FRAME{
    .atlas = "Collection", .name = "collection_board_frame", .scale = 0.6225f, .active = false};

constexpr Vec3 SP_DECO_LEFT{-100, -82, 0};
constexpr Vec3 SP_DECO_RIGHT{100, -82, 0};
constexpr SpriteParam SP_TITLE_BG{
    .name = "window_message_field", .type = SpriteType::SLICED, .pos = {0, -140, 0}, .width = 380, .height = 55};
constexpr LabelParam LABEL_TITLE_PARAM{.pos = {0, -140, 0}, .width = 360, .height = 35};
/// Below the ring, and outlined: it lies over the previous picture.
constexpr LabelParam LABEL_LOAD_TEXT_PARAM{.text = "Loading",
                                           .pos = {0, 50, 0},
                                           .width = 540,
                                           .height = 45,
                                           .color = Constants::COLOR_COMMON_NUM_WHITE,
                                           .effect = LabelEffect::OUTLINE};
constexpr Vec3 ARROW_LEFT_POS{-230, 110, 0};
constexpr Vec3 ARROW_RIGHT_POS{230, 110, 0};

constexpr int BUTTON_WIDTH = 160;
/// Keeps the longest lettering clear of the narrower frame.
constexpr float BUTTON_TEXT_SCALE = 0.72f;
constexpr Vec3 BUTTON_OK_POS{0, -240, 0};
constexpr Vec3 BUTTON_CANCEL_POS{-160, -240, 0};
constexpr Vec3 BUTTON_CHANGE_POS{160, -240, 0};

constexpr float TIMER_LOAD_WAIT = 1;

constexpr NumberParam PageNumber(int value, Pivot pivot, NumberUnit unit) {
    return {.value = value,
            .pivot = pivot,
            .pos = {-9, -80, 0},
            .unit = unit,
            .scale = 0.6f,
            .color = Constants::COLOR_COMMON_DIALOG_TEXT};
}

}  // namespace

void GameSelectBoardDialog::Init(int collectionId, Callback<int> decide, Action onCancel) {
    onDecide = std::move(decide);
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    // Must precede the caption and the buttons, which read the number of pages and dailyIndex.
    CollectPages(collectionId);
    CreateFrame();
    CreateCaption();
    CreateButtons(std::move(onCancel));
    // With the picture at hand, viewIndex equals selectIndex and the first Show loads nothing.
    // Otherwise viewIndex stays NONE and Show fetches it.
    if (auto texture = CollectionDataManager::instanse().GetTex(SelectedId())) ShowPicture(std::move(texture));
    SetDepth(0);
}

void GameSelectBoardDialog::CollectPages(int collectionId) {
    const auto append = [this](CollectionType type) {
        std::ranges::copy(CollectionDataManager::instanse().GetCanUseCollectionDataTypeList(type),
                          std::back_inserter(collectionDataList));
    };
    for (const auto type : {CollectionType::PRE_IN, CollectionType::ARCADE, CollectionType::MISSION}) append(type);
    // Sorts only what has been appended so far. The dailies come afterwards, in the order the
    // manager gives them, so that they form one block at the end.
    std::ranges::sort(collectionDataList, {}, &CollectionData::GetSortIndex);
    const int firstDaily = Count(collectionDataList);
    append(CollectionType::DAILY);
    // With 12 pictures before 5 dailies this becomes 12. With no dailies it stays NONE, as it
    // would otherwise point past the end.
    if (firstDaily < Count(collectionDataList)) dailyIndex = firstDaily;

    // An id that is not in the list leaves selectIndex at 0, the first page.
    const auto found = std::ranges::find(collectionDataList, collectionId, &CollectionData::collectionId);
    if (found != collectionDataList.end()) selectIndex = static_cast<int>(found - collectionDataList.begin());
}

void GameSelectBoardDialog::CreateFrame() {
    texArt = node().CreateChildWith<TextureWidget>("art");
    texArt->SetSize(TEX_ART_SIZE, TEX_ART_SIZE);
    texArt->node().SetPosition(TEX_ART_POS);

    // 300 / 2 + 6 puts a bar 156 from the centre of the picture. Bar and offset are turned
    // together by 0, 90, 180 and 270 degrees, so one sprite makes all four sides.
    constexpr Vec3 TO_TOP{0, TEX_ART_SIZE / 2 + SP_FRAME_POS_ADJUST, 0};
    Vec3 angles{0, 0, 0};
    for (const char* key : {"frame_top", "frame_right", "frame_bottom", "frame_left"}) {
        CommonNGUISprite& bar =
            AddSprite(key, SP_FRAME).At(TEX_ART_POS + TransformPoint(RotationMatrix(angles), TO_TOP));
        bar.node().SetEulerAngles(angles);
        spFrames.emplace_back(bar);
        angles.z += 90;
    }

    labelLoadText = AddLabel("load_txt", LABEL_LOAD_TEXT_PARAM);
    objLoad = AddView(LoadAnimeObject::CreateHidden(this).At(TEX_ART_POS));
    AddArrow("left", ArrowType::LEFT, ARROW_LEFT_POS, Bind(this, &GameSelectBoardDialog::OnClickArrow));
    AddArrow("right", ArrowType::RIGHT, ARROW_RIGHT_POS, Bind(this, &GameSelectBoardDialog::OnClickArrow));
}

void GameSelectBoardDialog::CreateCaption() {
    AddDecoLines(500, -100, -180);
    AddSprite("deco_left", {.name = "window_subtitle_deco", .pos = SP_DECO_LEFT});
    AddSprite("deco_right", {.name = "window_subtitle_deco", .pos = SP_DECO_RIGHT, .scale = MIRRORED});
    AddSprite("title_bg", SP_TITLE_BG);
    labelTitle = AddLabel("title", LABEL_TITLE_PARAM);
    // ShowCaption writes the page over this 0, counting from 1. An empty list keeps the 0.
    numlabelPageNow = AddNumlabel("page_now", PageNumber(0, Pivot::RIGHT, NumberUnit::NONE));
    AddNumlabel("page_max", PageNumber(Count(collectionDataList), Pivot::LEFT, NumberUnit::SLASH));
}

void GameSelectBoardDialog::CreateButtons(Action onCancel) {
    buttonDecide =
        AddButton("decide", TextIndex::CHANGE, BUTTON_OK_POS, Bind(this, &GameSelectBoardDialog::OnClickDecide));
    buttonCancel = AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, BUTTON_CANCEL_POS, std::move(onCancel));
    buttonChangeType = AddButton("change", TextIndex::COLLECTION, BUTTON_CHANGE_POS);
    buttonChangeType->SetContinuClick(true);
    buttonChangeType->SetGray(dailyIndex == NONE);
    // Bound only where there are dailies, so OnClickChange can use dailyIndex as a page without a
    // test.
    if (dailyIndex != NONE) buttonChangeType->SetClickAction(Bind(this, &GameSelectBoardDialog::OnClickChange));
    const auto narrow = [](CommonNGUIButton& button) {
        button.SetSize(BUTTON_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
        button.spText->SetScale(BUTTON_TEXT_SCALE);
    };
    ForEachPart(narrow, buttonDecide, buttonCancel, buttonChangeType);
}

// Each call starts from the depth the one before returned, so the order here is the order from
// back to front. The picture takes one depth itself, hence the + 1, and lies over the window but
// under its frame and the loading ring.
int GameSelectBoardDialog::SetDepth(int depth) {
    texArt->depth = SetDepthDialog(depth);
    depth = objLoad->SetDepth(SetDepthAddSp(texArt->depth + 1));
    return SetDepthAddLabel(SetDepthAddNumlabel(SetDepthAddButton(SetDepthAddArrow(depth))));
}

void GameSelectBoardDialog::Show(float time) {
    SetActive(true);
    ShowCaption();
    // Hide stopped any load under way, so a picture that had not come by then is asked for again
    // here.
    FetchSelected();
    CommonNGUIDialog::Show(time);
    // The picture has a tween of its own beside the base's fade, over the same time so that they
    // run together.
    MyTween::Add(texArt, time).FadeUIWidget(0, 1);
}

void GameSelectBoardDialog::Hide(float time) {
    // A picture that came during the fade would bring its frame back whole. The next show fetches it, when the rest
    // that paging began has run out.
    load.Stop();
    CommonNGUIDialog::Hide(time);
    MyTween::Add(texArt, time).FadeOutUIWidget();
}

// An empty list still has selectIndex 0, which must not be used to index it.
int GameSelectBoardDialog::SelectedId() const {
    return collectionDataList.empty() ? Constants::COLLECTION_NONE_ID : collectionDataList[selectIndex]->collectionId;
}

void GameSelectBoardDialog::OnClickArrow(ArrowType arrowType) {
    const int count = Count(collectionDataList);
    if (count == 0 || !showFlg()) return;
    // Wraps at both ends: of 17 pages, left from 0 gives (0 + 16) % 17 = 16, and right from 16
    // gives 17 % 17 = 0. Adding count - 1 instead of taking 1 away keeps the sum from going
    // negative, and the test above rules out a division by 0.
    ChangeSelectIndex((selectIndex + (arrowType == ArrowType::RIGHT ? 1 : count - 1)) % count);
}

void GameSelectBoardDialog::OnClickChange() {
    // Goes to the first page of the other group: with dailyIndex 12, page 3 leads to 12 and page
    // 14 to 0.
    ChangeSelectIndex(selectIndex < dailyIndex ? dailyIndex : 0);
}

void GameSelectBoardDialog::OnClickDecide() {
    // The show unlocks every button while a picture loads, and one that has not come cannot lie on the board.
    if (viewIndex == selectIndex) onDecide(SelectedId());
}

void GameSelectBoardDialog::ChangeSelectIndex(int index) {
    selectIndex = index;
    // Each turn of the page starts the rest anew, so pages that are flicked past are not loaded.
    // On the page already in the frame there is nothing to wait for.
    if (selectIndex != viewIndex) loadWaitTimer = TimeChecker::CreateChecker(TIMER_LOAD_WAIT);
    ShowCaption();
    FetchSelected();
}

void GameSelectBoardDialog::FetchSelected() {
    // Stopped even if the new page needs no load, as on paging back to the picture in the frame.
    // At most one load runs at a time.
    load.Stop();
    const bool loading = !collectionDataList.empty() && selectIndex != viewIndex;
    SetLoading(loading);
    if (loading) load = Run(LoadAssetBundle());
}

void GameSelectBoardDialog::ShowCaption() {
    if (collectionDataList.empty()) return;
    labelTitle->SetText(collectionDataList[selectIndex]->mst->collectionName);
    numlabelPageNow->SetValue(selectIndex + 1);
    const bool amongDailies = dailyIndex != NONE && selectIndex >= dailyIndex;
    // The lettering names the group the button leads to, not the one on show.
    buttonChangeType->SetText(amongDailies ? TextIndex::MISSION : TextIndex::COLLECTION);
}

void GameSelectBoardDialog::SetLoading(bool loading) {
    labelLoadText->SetActive(loading);
    labelLoadText->SetAlpha(1);
    loading ? objLoad->Show() : objLoad->Hide();
    // Choosing needs the picture to be in the frame and to differ from the one in boardBgId. An
    // empty list fails the first test, as its viewIndex is NONE.
    const bool canDecide = viewIndex == selectIndex && SelectedId() != CollectionDataManager::instanse().boardBgId;
    buttonDecide->SetGray(!canDecide);
    buttonDecide->SetClickActionEnable(canDecide);
    // Paging back to the picture in the frame unlocks it again; with none in the frame yet, a picture that never comes
    // would leave no way out.
    const bool canCancel = !loading || viewIndex == NONE;
    buttonCancel->SetGray(!canCancel);
    buttonCancel->SetClickActionEnable(canCancel);
}

// The selection cannot change under this routine, since ChangeSelectIndex goes on to stop it. The
// list must not be empty, which FetchSelected checks before the start.
Routine GameSelectBoardDialog::LoadAssetBundle() {
    CollectionAssetBundleManager& bundles = CollectionAssetBundleManager::instance();
    // The picture that the dialog first opens on comes at once.
    if (loadWaitTimer) co_await Until([this] { return loadWaitTimer->GetLeftTime() <= 0; });
    // A picture that does not come is asked for again while the selection rests on it; the one in the frame stays. It
    // is asked once a second, not every frame, as each failed attempt opens the file and logs a warning.
    for (bool wait = false;; wait = true) {
        if (wait) co_await Seconds(TIMER_LOAD_WAIT);
        if (!bundles.IsLaodAssetBundle(*collectionDataList[selectIndex]))
            co_await bundles.LoadCollectionTexture(SelectedId());
        // Tested even after a load, which may end without a texture; the loop then waits and tries
        // again.
        if (auto texture = bundles.GetCollectionTexture(SelectedId())) {
            // Has to come before SetLoading, which compares viewIndex with selectIndex and would
            // otherwise keep the decide button grey.
            ShowPicture(std::move(texture));
            SetLoading(false);
            // Left until texArt has let go of the previous picture, so that this one can be among
            // what is released.
            Resources::ReleaseUnused();
            co_return;
        }
    }
}

void GameSelectBoardDialog::ShowPicture(std::shared_ptr<const Texture> texture) {
    // Ties the texture to the selected page, so callers must pass the one for SelectedId().
    viewIndex = selectIndex;
    texArt->texture = std::move(texture);
    SetActiveAll(true, spFrames);
    SetAlphaAll(1, spFrames);
}

}  // namespace luminar
