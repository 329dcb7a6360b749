/*
 * Keeps a lasting root for the overlay, scaled to screen pixels, and draws immediate-mode boxes,
 * texts and buttons on it. Each call takes the next pooled element, in the order of the calls, and
 * restyles it; at the end of the frame the pool hides the elements that no call took. A click is
 * stored in its element until the next call that uses that element, which returns it.
 */
#include "platform/widgets/Overlay.h"

#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/input/HitBox.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PressTint.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TouchListener.h"

namespace luminar {
namespace {

constexpr Color BOX_COLOR{0.05f, 0.05f, 0.07f, 0.8f};
constexpr Color BUTTON_COLOR{0.25f, 0.27f, 0.33f, 0.95f};
constexpr Color PRESSED_COLOR{0.45f, 0.5f, 0.6f, 1};
constexpr int TEXT_MARGIN = 8;
constexpr int FIRST_GUI_DEPTH = 1000;

class OverlayRoot final : public Component {
    void OnWake() override {
        node().Add<Panel>(Overlay::DEPTH);
        // Makes one unit below this node one pixel: a canvas 640 wide on a screen 1280 wide gives
        // a scale of 0.5.
        node().SetScale(static_cast<float>(Canvas::Width()) / Screen::Width());
    }
};

/// One box, text or button. The n-th call of a frame uses the n-th of these.
class GuiElement final : public Component {
public:
    enum class Kind { BOX, TEXT, BUTTON };

    /// Whether it was clicked while it showed this same text.
    bool Show(Kind kind, OverlayGui::Area area, std::string_view text, int fontSize, int lineSpacing, int depth) {
        // The stored click is cleared whatever the text. Comparing with the old text, before it is
        // overwritten below, drops a click when another call has moved onto this element.
        const bool wasClicked = std::exchange(clicked, false) && label->text == text;
        node().SetActive(true);
        // From a top-left corner with y down to a centre with y up: on a 1280 by 720 screen, an
        // area of 200 by 100 at (0, 0) is centred at (-540, 310).
        node().SetPosition(
            {area.x + (area.width - Screen::Width()) / 2, (Screen::Height() - area.height) / 2 - area.y, 0});
        plate->SetEnabled(kind != Kind::TEXT);
        plate->SetSize(RoundToInt(area.width), RoundToInt(area.height));
        plate->depth = depth;
        // Set on a change of kind alone, as writing it in every frame would undo the colour that
        // `PressTint` gives a held button.
        if (std::exchange(shownKind, kind) != kind) plate->color = kind == Kind::BUTTON ? BUTTON_COLOR : BOX_COLOR;
        node().Get<HitBox>()->SetEnabled(kind == Kind::BUTTON);

        label->text = text;
        label->fontSize = fontSize;
        label->spacingY = lineSpacing;
        label->depth = depth + 1;
        label->SetSize(plate->width() - TEXT_MARGIN, plate->height() - TEXT_MARGIN);
        label->pivot = kind == Kind::TEXT ? Pivot::TOP_LEFT : kind == Kind::BOX ? Pivot::TOP : Pivot::CENTER;
        // The node goes to the pivot's point of a rectangle centred on the plate: for TOP_LEFT and
        // a label of 192 by 92, (-96, 46).
        label->node().SetPosition({(PivotPoint(label->pivot) - 0.5f) * Vec2(label->width(), label->height()), 0});
        return wasClicked;
    }

private:
    void OnWake() override {
        node().Add<HitBox>();
        plate = node().Add<TextureWidget>();
        plate->texture = Texture::FromImage({1, 1, {255, 255, 255, 255}});
        plate->SetHitBoxFollows(true);
        node().Add<PressTint>(plate, BUTTON_COLOR, PRESSED_COLOR);
        label = node().CreateChildWith<Label>("Text");
        TouchListener::Of(node()).onClick = [this] { clicked = true; };
    }

    Ref<TextureWidget> plate;
    Ref<Label> label;
    // Matches the colour that `PressTint` gives the plate when it is made, so a first use as a
    // button needs no recolouring.
    Kind shownKind = Kind::BUTTON;
    bool clicked = false;
};

class GuiPool final : public Component {
public:
    static bool Show(GuiElement::Kind kind, OverlayGui::Area area, std::string_view text, int fontSize,
                     int lineSpacing = 0) {
        auto& pool = Overlay::Root().GetOrAdd<GuiPool>();
        const int index = pool.used++;
        // The pool grows when a frame makes more calls than any before it, and its elements are
        // kept for reuse.
        if (index == Count(pool.elements)) pool.elements.emplace_back(pool.node().CreateChildWith<GuiElement>("Gui"));
        // Two depths for each element, plate and label: the one at index 3 has 1006 and 1007, so
        // later calls cover earlier ones.
        return pool.elements[index]->Show(kind, area, text, fontSize, lineSpacing, FIRST_GUI_DEPTH + 2 * index);
    }

private:
    void LateStep() override {
        // Resets the count for the next frame and hides the rest: after five calls in one frame
        // and three in the next, the last two elements go.
        for (int i = std::exchange(used, 0); i < Count(elements); ++i) elements[i]->node().SetActive(false);
    }

    std::vector<Ref<GuiElement>> elements;
    int used = 0;
};

}  // namespace

Node& Overlay::Root() {
    return LazyComponent<OverlayRoot>("Overlay").node();
}

void OverlayGui::Box(Area area, std::string_view text, int fontSize) {
    GuiPool::Show(GuiElement::Kind::BOX, area, text, fontSize);
}

void OverlayGui::Text(Area area, std::string_view text, int fontSize, int lineSpacing) {
    GuiPool::Show(GuiElement::Kind::TEXT, area, text, fontSize, lineSpacing);
}

bool OverlayGui::Button(Area area, std::string_view text, int fontSize) {
    return GuiPool::Show(GuiElement::Kind::BUTTON, area, text, fontSize);
}

}  // namespace luminar
