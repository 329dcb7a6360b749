#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {

/// A one-line ticker. Each message fades in, waits, slides out to the left and is followed by the next, round and
/// round; a tap skips ahead.
class MessageScrollPanel final : public View<MessageScrollPanel> {
public:
    /// `characterSize` is the room that one character takes.
    void Init(int panelDepth, int characterSize, int stripWidth);

    /// The first message starts the ticker.
    void AddMsg(std::string msg);
    void AddMsg(std::span<const std::string> msgs);

    void Show();
    void Hide();
    void SetHitEnable(bool enabled);

private:
    void ShowMessage();
    void MoveMessage();
    void ShowNextMessage();
    void OnClickBoard();

    Ref<CommonNGUILabel> labelMsg;
    int size = 0;
    int width = 0;
    int viewIndex = 0;
    std::vector<std::string> listMsg;
};

}  // namespace luminar
