#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class TitleLogo;

/// Plays the logo's entrance, from the moment its node is activated.
class TitleAnimeObject final : public Component {
public:
    explicit TitleAnimeObject(TitleLogo& logo);

    bool animeFlg() const { return playing; }

private:
    void OnWake() override;
    void OnActivate() override { OnAnimeStart(); }

    void OnAnimeStart();
    void OnLogoActive();
    void OnButtonActive();
    void OnAnimeEnd() { playing = false; }
    void SetButtonActive(bool active);

    Ref<TitleLogo> logo;
    bool playing = false;
};

}  // namespace luminar
