#pragma once

#include <span>
#include <string_view>

#include "title/menu/TitleMenuTypes.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;

/// One entry of a menu board: a plate with an icon, its name and an attention mark, which glows while it is pressed.
class TitleTile final : public View<TitleTile> {
public:
    /// An entry's place and pictures. `title` is completed by "_en" and "_jp".
    struct Layout {
        template <class Entry>
        constexpr Layout(Entry entry, Vec2 pos, std::string_view icon, std::string_view title,
                         std::string_view plate = "mode_button_red")
            : index(static_cast<int>(entry)), pos(pos), icon(icon), title(title), plate(plate) {}

        int index;
        Vec2 pos;
        std::string_view icon;
        std::string_view title;
        std::string_view plate;
    };

    static std::span<const Layout> LayoutsOf(BoardType boardType);

    void Init(BoardType boardType, const Layout& layout, BoardEntryAction onClick);
    /// The glow is numbered apart, so that the plates of a board are drawn together.
    int SetDepth(int depth) override;
    int SetDepthAdd(int depth);
    void SetHitEnable(bool enabled);
    /// A grey tile still takes taps.
    void SetAvailable(bool available);
    void SetNotification(bool shown);

private:
    CommonNGUISprite& AddPicture(std::string_view name, Vec2 pos);

    Ref<CommonNGUISprite> spBg;
    std::vector<Ref<CommonNGUISprite>> pictures;
    Ref<CommonNGUISprite> spNotification;
    Ref<CommonNGUISprite> spClick;
};

}  // namespace luminar
