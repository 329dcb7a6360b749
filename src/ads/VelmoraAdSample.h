#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Overlay.h"

namespace luminar {

class AdManager;
class AdNetworkInterstitial;
class AdNetworkMovie;
class TextField;

/// The advert library's test screen: it works banners, interstitials and movies network by network.
class VelmoraAdSample final : public Component {
public:
    enum class State { Top, Banner, Interstitial, Movie };

    /// The scene of its own, which the game never loads.
    static constexpr std::string_view SCENE_NAME = "VelmoraAdSample";

    static Component& BuildScene();

private:
    static constexpr float ROW_HEIGHT = 24;

    void OnWake() override;
    void Start() override;
    void Step() override;
    void BuildAppCodeField();
    void Enter(State page, AdManager& manager);

    void DrawTop();
    void DrawBanner();
    void DrawInterstitial();
    void DrawMovie();
    Routine ShowInterstitial(std::shared_ptr<AdNetworkInterstitial> network);
    Routine ShowMovie(std::shared_ptr<AdNetworkMovie> network);

    /// The page is laid out downwards in rows of equal cells; the last cell of a row ends it.
    OverlayGui::Area NextCell(int column = 0, int columns = 1, float rowHeight = ROW_HEIGHT);
    /// From `left`, `width` wide, in units of the design.
    OverlayGui::Area Cell(float left, float width, float rowHeight = ROW_HEIGHT);
    void Text(std::string_view text);
    bool Button(std::string_view text, int column = 0, int columns = 1);

    State state = State::Top;
    Ref<AdManager> adCurrent;
    BannerPosition position = BannerPosition::Top;
    RoutineHandle fetch;
    RoutineHandle movieLoad;
    Vec2 bannerSize{0, 0};
    std::string mesasgeInterstitial;
    std::string movieResult;
    Ref<TextField> appCodeField;
    /// The top of the next row, in units of the design.
    float cursor = 0;
};

}  // namespace luminar
