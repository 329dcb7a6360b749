#pragma once

#include <span>
#include <vector>

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

class GameUserIconObject;
struct PlayStatistics;

/// Presents a computer opponent before a game: his portrait, name and level, the player's best result against him, and
/// who moves first. Its arrows ask for the neighbouring opponents.
class OpponentDialog : public DialogOwnerBase {
public:
    Routine Show(float time = FADE_TIME) override;
    Routine Hide(float time = FADE_TIME) override;
    /// The arrows too.
    void SetHitEnable(bool enabled) override;

    Action onStart;
    Action onClose;
    Callback<ArrowType> onClickArrow;

protected:
    /// A strip of shade behind one row of the record.
    struct Band {
        std::string_view key;
        float top;
        int height;
    };
    /// The heights at which the two rows of the record stand.
    struct Rows {
        float starCaption;
        float stars;
        float occupancyCaption;
        float occupancy;
    };

    void CreateParts(std::span<const Band> bands, const Rows& rows);
    void ShowOpponent(int level, const PlayStatistics& record);
    /// Shows the colour that `GlobalData` holds, with the text that goes with it.
    void ShowColor(std::string_view black, std::string_view white);
    void ShowColorChoice(std::string_view text, std::string_view buttonPicture);
    static void SwitchColor();

    virtual void OnClickColor() = 0;

private:
    void CreateRecord(const Rows& rows);
    void CreateControls();
    void SetArrowHitEnable(bool enabled);

    Ref<GameUserIconObject> iconUser;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelColor;
    Ref<CommonNGUINumberLabel> numlabelLevel;
    Ref<CommonNGUINumberLabel> numlabelOccupacity;
    std::vector<Ref<CommonNGUISprite>> spStars;
    Ref<CommonNGUIButtonBase> buttonColor;
};

}  // namespace luminar
