#include "ads/VelmoraAdSample.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Overlay.h"
#include "tests/ads/AdTest.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

class AdSampleTest : public AdTest {
protected:
    /// On a new run, whose first fetch of the lists gets `reply`.
    void Open(const Json& reply) {
        Restart();
        Answer("get_adnetwork",
               server::Response::Ok("application/msgpack", std::string(AsText(Json::to_msgpack(reply)))));
        Scenes::Register(VelmoraAdSample::SCENE_NAME, VelmoraAdSample::BuildScene);
        Scenes::Load(VelmoraAdSample::SCENE_NAME);
        StepFrames(2);
    }

    static std::vector<Label*> Texts() { return Visible<Label>(Overlay::Root()); }

    static bool Sees(std::string_view text) {
        return std::ranges::any_of(Texts(), [&](const Label* label) { return label->text == text; });
    }

    /// The last cell of that text, which on the movie page is a network's row.
    void TapText(std::string_view text) {
        ASSERT_TRUE(StepUntil([&] { return Sees(text); }, 5)) << text;
        const std::vector<Label*> labels = Texts();
        const auto label = std::ranges::find(labels | std::views::reverse, text, &Label::text);
        Tap((*label)->CanvasRect().Centre());
        StepFrames(2);
    }
};

TEST_F(AdSampleTest, AFailedMovieLoadSaysWhatTheNendPlugInMakesOfIt) {
    const struct {
        Json nend;
        const char* status;
    } cases[]{
        {Network("nend", 1), "DL成功"},
        {Network("nend", 1, {{"spot_id", "seven"}}), "DL失敗 or DL中\nNendMovie: spot id 'seven' failed to load"},
        {Network("nend", 1, {{"api_key", ""}}), "DL失敗 or DL中\nNendMovie: no api key or spot id"},
    };
    for (const auto& [nend, status] : cases) {
        SCOPED_TRACE(status);
        Open({{"movie", {nend}}});
        TapText("動画広告");
        TapText("準備");
        EXPECT_TRUE(StepUntil([&] { return Sees(status); }, 2));
    }
}

}  // namespace
}  // namespace luminar
