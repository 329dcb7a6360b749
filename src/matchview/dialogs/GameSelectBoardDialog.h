#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/util/TimeChecker.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class CollectionData;
class LoadAnimeObject;
class Texture;
class TextureWidget;

/// Pages through the pictures that can lie under the discs, and reports the one chosen. It saves nothing. A picture is
/// loaded only once the selection has rested on it. A hide keeps where it was: the selection, the picture in the frame
/// and the rest under way.
class GameSelectBoardDialog final : public View<GameSelectBoardDialog, CommonNGUIDialog> {
public:
    /// It opens on the picture `collectionId`; `decide` is given the id of the chosen one.
    void Init(int collectionId, Callback<int> decide, Action onCancel);
    int SetDepth(int depth) override;
    void Show(float time = FADE_TIME) override;
    void Hide(float time = FADE_TIME) override;

private:
    static constexpr int NONE = -1;

    void CollectPages(int collectionId);
    void CreateFrame();
    void CreateCaption();
    void CreateButtons(Action onCancel);

    void OnClickArrow(ArrowType arrowType);
    void OnClickChange();
    void OnClickDecide();
    void ChangeSelectIndex(int index);
    /// Fetches the selected picture when it is not the one in the frame.
    void FetchSelected();
    void ShowCaption();
    void ShowPicture(std::shared_ptr<const Texture> texture);
    void SetLoading(bool loading);
    Routine LoadAssetBundle();
    int SelectedId() const;

    Ref<TextureWidget> texArt;
    std::vector<Ref<CommonNGUISprite>> spFrames;
    Ref<CommonNGUILabel> labelLoadText;
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUINumberLabel> numlabelPageNow;
    Ref<CommonNGUIButton> buttonDecide;
    Ref<CommonNGUIButton> buttonCancel;
    Ref<CommonNGUIButton> buttonChangeType;
    Ref<LoadAnimeObject> objLoad;
    Callback<int> onDecide;
    RoutineHandle load;
    /// The rest after paging; in real time, so that it runs on while the dialog is hidden. None until the first page.
    std::optional<TimeChecker> loadWaitTimer;

    /// The built-in and mission pictures, then from `dailyIndex` on the daily ones.
    std::vector<std::shared_ptr<CollectionData>> collectionDataList;
    int dailyIndex = NONE;
    int selectIndex = 0;
    /// The page whose picture is in the frame.
    int viewIndex = NONE;
};

}  // namespace luminar
