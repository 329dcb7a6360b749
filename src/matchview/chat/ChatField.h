#pragma once

#include <string>

#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;
class InputObject;

/// The field in which a line of chat is typed. Every entry starts empty.
class ChatField final : public View<ChatField> {
public:
    /// The size is that of the text; `textX` is where its left end starts.
    void Init(int width, int height, float textX, Callback<const std::string&> onSubmit);
    int SetDepth(int depth) override;
    /// Of the text while it is being typed.
    void SetTypingColor(Color color);
    void Clear();

    /// Switching it off drops what is being typed.
    void SetHitEnable(bool enabled);
    /// As `SetHitEnable`, but the field also darkens and says that it cannot be used.
    void SetAvailable(bool available);

    /// A submitted line stays in view until the field is selected again; otherwise the submission empties it.
    bool keepsSubmittedLine = false;

private:
    Ref<InputObject> objInput;
    Ref<CommonNGUISprite> spInputBg;
};

}  // namespace luminar
