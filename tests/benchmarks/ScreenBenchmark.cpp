// The busiest screens of the real game, turned and drawn at 640x1136 as the window would, on this machine's renderer.
// Each reports the worst of several short measurements taken while the screen moves:
//   step_p99_ms   the game thread's processor time for a frame's own step: input, components, routines, tweens
//   work_p99_ms   the same with the drawing commands, and the renderer's work on that thread, but not the rasterising
//   frame_ms      the median wall time of a whole frame, and fps what that allows
//   draw_calls    the most in one frame
//   resident_MB   the memory that the game holds afterwards
// The "/rendering:0" runs switch Mesa's drawing off (its no-op driver), so that what the game thread does is only the
// game's own work: its step and its drawing commands, without the software renderer's geometry and rasterising:
//   own_p99_ms    that work, per frame

#include <benchmark/benchmark.h>

#include <functional>

#include "base/Text.h"
#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

constexpr std::string_view MEASURE = "measure 1";

/// Whether the software renderer draws in this run, or is switched off to leave the game's own work.
bool Rendered(const benchmark::State& state) {
    return state.range(0) != 0;
}

/// Switches the renderer of the games started in its lifetime off, unless the run renders.
class RendererSwitch final {
public:
    explicit RendererSwitch(const benchmark::State& state) {
        if (!Rendered(state)) setenv("GALLIUM_NOOP", "1", 1);
    }
    RendererSwitch(const RendererSwitch&) = delete;
    ~RendererSwitch() { unsetenv("GALLIUM_NOOP"); }
};

/// The worst of the measurements taken.
class Figures final {
public:
    void Take(const nlohmann::json& answer) {
        if (!answer.value("ok", false)) throw std::runtime_error("measuring failed: " + answer.dump());
        stepP99 = std::max(stepP99, answer["step"]["p99"].get<double>());
        workP99 = std::max(workP99, answer["work"]["p99"].get<double>());
        frameMedian = std::max(frameMedian, answer["whole"]["median"].get<double>());
        drawCalls = std::max(drawCalls, answer["drawCalls"].get<int>());
        resident = answer["residentMB"].get<double>();
    }

    void Report(benchmark::State& state) const {
        state.counters["draw_calls"] = drawCalls;
        if (!Rendered(state)) {
            state.counters["own_p99_ms"] = workP99;
            return;
        }
        state.counters["step_p99_ms"] = stepP99;
        state.counters["work_p99_ms"] = workP99;
        state.counters["frame_ms"] = frameMedian;
        state.counters["fps"] = 1000 / frameMedian;
        state.counters["resident_MB"] = resident;
    }

private:
    double stepP99 = 0;
    double workP99 = 0;
    double frameMedian = 0;
    int drawCalls = 0;
    double resident = 0;
};

/// Warms the renderer up, so that the first drawing of each picture is not counted; then measures a second after each
/// of `times` actions, and reports the worst.
void MeasureAfterEach(benchmark::State& state, Player& player, int times, const std::function<void(int)>& act) {
    player.Do("measure 2");
    Figures figures;
    for ([[maybe_unused]] auto _ : state) {
        for (int time = 0; time < times; ++time) {
            act(time);
            figures.Take(player.Do(MEASURE));
        }
    }
    figures.Report(state);
}

void TitleRing(benchmark::State& state) {
    const RendererSwitch renderer(state);
    Player player;
    ReachMenu(player);
    MeasureAfterEach(state, player, 10,
                     [&](int turn) { player.Do(turn % 2 == 0 ? "drag 560 640 80 640" : "tap object ArrowLeft"); });
}

void FlippingBoard(benchmark::State& state) {
    const RendererSwitch renderer(state);
    Player player({"--scene", "Game", "--mode", "LOCAL_FRIEND"});
    StartLocalGame(player);
    MeasureAfterEach(state, player, 20, [&](int) {
        if (AwaitMove(player)) PlayMove(player);
    });
}

void Puzzle(benchmark::State& state) {
    const RendererSwitch renderer(state);
    Player player;
    ReachMenu(player);
    player.Do("admin gift どうぞ。 --user 1 --mission 2 --pieces 1001:40");
    player.Restart();
    ExpectCollectionToOpen(player);
    OpenCollection(player);
    OpenPuzzle(player);
    MeasureAfterEach(state, player, 10, [&](int drag) {
        const auto [x, y] = LoosePieces(player).begin()->second;
        player.Do(fmt::format("drag {} {} {} {}", x, y, 120 + 40 * drag, 900));
    });
}

void HundredFriends(benchmark::State& state) {
    const RendererSwitch renderer(state);
    constexpr int FRIENDS = 100;
    OnlineServer server(fmt::format(R"({{"accounts_per_address": {}}})", FRIENDS + 1));  // all from this machine
    Player player(server.Title());
    ReachMenu(player);
    server::ApiPlayer me = server.AccountOf(player, 1);
    for (int number = 1; number <= FRIENDS; ++number) {
        server::ApiPlayer other = server.NewAccount(fmt::format("なかま{}", number));
        other.Code("friend/apply", {{"friendid", me.id}});
        me.Code("friend/apply", {{"friendid", other.id}});
    }
    OpenTile(player, "friend_list");
    player.Do("wait text なかま1\nrun 2");
    MeasureAfterEach(state, player, 10,
                     [&](int drag) { player.Do(drag % 2 == 0 ? "drag 320 900 320 300" : "drag 320 300 320 900"); });
}

/// The title and the options, back and forth: what the game holds must not grow.
void SceneChanges(benchmark::State& state) {
    constexpr int ROUNDS = 100;
    Player player;
    ReachMenu(player);
    OpenTile(player, "setting");
    player.Do("wait scene Option\nrun 2\ntap sprite corner_button_text_back\nwait scene Title");
    ReachMenu(player);
    const double before = player.Do("measure 1")["residentMB"];
    double most = before;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < ROUNDS; ++round) {
            OpenTile(player, "setting");
            player.Do("wait scene Option\nrun 1\ntap sprite corner_button_text_back\nwait scene Title");
            ReachMenu(player);
            most = std::max(most, player.Do("measure 0.2")["residentMB"].get<double>());
        }
    }
    state.counters["scene_changes"] = 2 * ROUNDS;
    state.counters["resident_MB_before"] = before;
    state.counters["resident_MB_most"] = most;
    state.counters["resident_MB_after"] = player.Do("measure 1")["residentMB"].get<double>();
}

BENCHMARK(TitleRing)->ArgName("rendering")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FlippingBoard)->ArgName("rendering")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Puzzle)->ArgName("rendering")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HundredFriends)->ArgName("rendering")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace luminar
