#pragma once

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace luminar {

class Label;
class Sprite;

/// A campaign played over the whole screen, which has the finger and the back key to itself until it closes. A movie
/// builds the picture up piece by piece and closes by itself; a poster is its last scene, with a close button.
class AdStage final : public Component {
public:
    enum class Format { POSTER, SKIPPABLE_MOVIE, UNSKIPPABLE_MOVIE };

    static constexpr std::string_view ATLAS = "Sprites/Atlas/Advert";
    static constexpr float MOVIE_LENGTH = 6;

    static AdStage& Open(const std::string& campaign, Format format, bool muted);

    explicit AdStage(Format format) : format(format) {}

    Action onClick;
    /// Called once, with whether a movie has reached its end.
    Callback<bool> onClose;

private:
    void BuildScene(const std::string& campaign);
    void BuildControls(bool muted);
    Sprite& AddSprite(std::string_view picture, Vec2 position);
    Label& AddLabel(std::string text, Vec2 position);

    void Step() override;
    void PoseScene(float sceneTime);
    void PoseControls();
    void Close(bool watchedToEnd);

    const Format format;
    Input::Capture capture;
    float time = 0;
    int nextDepth = 0;

    Ref<Sprite> rays, product, firstLine, secondLine, title, linkButton;
    std::vector<Ref<Sprite>> sparkles;
    Ref<Sprite> skipButton, progressBar;
    Ref<Label> countdown;
};

}  // namespace luminar
