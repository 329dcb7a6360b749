#pragma once

#include "platform/Journal.h"
#include "platform/widgets/Canvas.h"
#include "tests/support/RuntimeTest.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The widgets of that kind that can be seen on and below a node.
template <class T>
std::vector<T*> Visible(const Node& node) {
    std::vector<T*> found;
    if (T* widget = node.Get<T>(); widget && !widget->VisibleRect().IsEmpty()) found.push_back(widget);
    for (const Node* child : node.children()) std::ranges::copy(Visible<T>(*child), std::back_inserter(found));
    return found;
}

/// A run with one panel to build on. The test fails if the kit asks for art or sound that does not exist.
class KitTest : public RuntimeTest {
protected:
    ~KitTest() override { EXPECT_THAT(Journal::instance().missingAssets, testing::IsEmpty()); }

    static const std::vector<std::string>& Sounds() { return Journal::instance().sounds; }

    static Action Counting(int& count) {
        return [&count] { ++count; };
    }

    /// The sprites of that picture and the texts that can be seen.
    int CountVisible(std::string_view picture) const {
        return std::ranges::count_if(Visible<Sprite>(panel), [&](Sprite* sp) { return sp->pictureName() == picture; });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Label* label : Visible<Label>(panel)) {
            if (!label->text.empty()) texts.push_back(label->text);
        }
        return texts;
    }

    /// Taps the visible sprite of that picture, or the `index`th of them.
    void TapPicture(std::string_view picture, int index = 0) {
        for (const Sprite* sp : Visible<Sprite>(panel)) {
            if (sp->pictureName() == picture && index-- == 0) return Tap(sp->VisibleRect().Centre());
        }
        ADD_FAILURE() << picture << " is not to be seen";
    }

    Ref<Node> panel = Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0);
};

}  // namespace luminar
