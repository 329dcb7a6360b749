#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Offers two services through which to boast of a result. It never hides itself: its close action does.
class TweetDialog final : public View<TweetDialog, CommonNGUIDialog> {
public:
    /// `close` also follows the opening of a service.
    void Init(Action close);

    /// The text to share.
    std::string tweetMsg;

private:
    void OnClickLine();
    void OnClickTwitter();

    Action actionClose;
};

}  // namespace luminar
