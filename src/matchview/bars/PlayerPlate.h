#pragma once

#include <string_view>
#include <vector>

#include "engine/Grid.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUILabel;
class CommonNGUINumberLabel;
class CommonNGUISprite;
class GameUserIconObject;

/// The red plate that says who a player is and how he stands: icon, name, disc and count, winning streak, and the
/// puzzle pieces he has taken.
class PlayerPlate final : public View<PlayerPlate> {
public:
    struct Layout {
        /// The screen's edge that it clings to and hides behind: -1 for the left, 1 for the right.
        float side;
        float y;
        /// Turned to the player across the table.
        bool upsideDown = false;
        Vec3 bgPos;
        Vec3 iconPos;
        float iconScale;
        Vec3 stonePos;
        /// Of the count, over the disc.
        Vec3 countPos;
        Vec3 namePos;
        Vec3 medalPos;
        /// Of the number, which ends there; the word begins just behind it.
        Vec3 streakPos;
        Vec3 streakTextPos;
        /// Of the first mark; the others follow away from the edge.
        Vec3 piecePos;
    };

    /// It starts off the screen.
    void Init(const Layout& newLayout);
    /// Leaves room for the icon, whenever that comes.
    int SetDepth(int depth) override;
    void SlideIn(float time);
    /// At once when `time` is 0.
    void SlideOut(float time);

    /// Places an icon that somebody else owns, and gives it a turn cursor.
    void SetUserIcon(GameUserIconObject& icon);
    /// The icon stays where it is until its owner moves it.
    void ForgetUserIcon() { userIcon = nullptr; }
    bool HasUserIcon() const { return static_cast<bool>(userIcon); }
    void SetCursor(bool shown);
    /// Puts a view where the icon is, the same way up.
    void PlaceOverIcon(ViewBase& view) const;

    void SetName(std::string_view name);
    /// EMPTY hides the disc and the count.
    void SetColor(GridState color);
    void SetGetNum(int num);
    /// 0 hides it.
    void SetWinStreak(int wins);
    void AddPiece();
    void DestroyPiece();

private:
    Vec3 Facing(float scale) const;

    Layout layout{};
    Ref<CommonNGUISprite> spPlayerInfoBg;
    Ref<CommonNGUISprite> spStoneColor;
    Ref<CommonNGUISprite> spMedal;
    Ref<CommonNGUINumberLabel> numlabelGetStoneNum;
    Ref<CommonNGUINumberLabel> numlabelWinnerStreakNum;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelWinnerStreakText;
    std::vector<Ref<CommonNGUISprite>> spPieces;
    Ref<GameUserIconObject> userIcon;
    int baseDepth = 0;
};

}  // namespace luminar
