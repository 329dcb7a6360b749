/*
 * Plays the puzzle's movements and lights as routines that the page can wait for. They start a
 * batch of tweens with staggered delays, then wait for the one that ends last or for the longest
 * possible time. They change only what is seen, never the picture's record, so the caller saves
 * that itself and restacks the pieces where needed.
 */
#include "collection/puzzle/PuzzleMotions.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "collection/puzzle/PuzzleLayout.h"
#include "core/Constants.h"
#include "platform/Application.h"
#include "ui/sound/SoundManager.h"

namespace luminar::PuzzleMotions {

using namespace PuzzleLayout;

namespace {

constexpr float PIECE_NEW_INTERVAL = 0.8f;

constexpr float PIECE_FIX_LIGHT_ALPHA = 0.6f;
constexpr float PIECE_FIX_LIGHT_DELAY = 0.1f;
constexpr float PIECE_FIX_LIGHT_START_TIME = 0.3f;
constexpr float PIECE_FIX_LIGHT_HOLD_TIME = 0.2f;
constexpr float PIECE_FIX_LIGHT_END_TIME = 0.6f;

/// A flight and the gap between two: when all 64 fly, and at the longest.
constexpr float PIECE_AUTO_TIME = 0.2f;
constexpr float PIECE_AUTO_ONE_MAX_TIME = 0.4f;
constexpr float PIECE_AUTO_DELAY_TIME = 0.01f;
constexpr float PIECE_AUTO_DELAY_ONE_MAX_TIME = 0.2f;
constexpr float PIECE_AUTO_FIX_LIGHT_TIME = 0.2f;
/// A flight swings out beyond its home by these shares of its way.
constexpr Vec3 PIECE_AUTO_SWING{0.5f, -0.5f, 0};

constexpr float PIECE_COMP_WAVE_TIME = 0.15f;
constexpr float PIECE_COMP_WAVE_DELAY = 0.03f;
constexpr float PIECE_COMP_WAVE_LIGHT_ALPHA = 0.7f;
constexpr float PIECE_COMP_ALL_LIGHT_ALPHA = 1;
constexpr float PIECE_COMP_ALL_LIGHT_START_TIME = 0.5f;
constexpr float PIECE_COMP_ALL_LIGHT_END_TIME = 1;
constexpr float PIECE_COMP_PAUSE = 0.1f;

/// The picture loosens by this much for each column and row from the fourth.
constexpr float LOOSEN_GAP = 3;
constexpr int LOOSEN_CENTRE = 3;
constexpr float LOOSEN_TIME = 0.1f;
// About half the picture's side, four cells of 60.28, so the burst stays over the picture.
constexpr int BURST_RANGE = 241;
constexpr float BURST_TIME = 0.25f;
constexpr float FALL_TIME = 0.2f;
constexpr float STRAGGLE_TIME = 0.5f;

void PlayFitSound() {
    PlaySe(SeType::FIT_PUZZLE);
}

Until Ended(Ref<MyTween> tween) {
    // The condition carries its own copy of the Ref, because it is asked again after this function
    // has returned.
    return Until([tween] { return !tween->IsRunning(); });
}

// Delays each start by chance, up to STRAGGLE_TIME, so a caller has to wait for its own time plus
// that.
MyTween& Straggle(PuzzlePiece& piece, float time) {
    return MyTween::Add(piece, time, Application::random().NextFloat(0, STRAGGLE_TIME));
}

}  // namespace

Routine Present(PuzzleBoard::Pieces pieces) {
    RoutineHandle last;
    // Three pieces start at 0, 0.8 and 1.6 s; the last to start is the last to end. An empty list
    // would leave no routine to wait for.
    for (int i = 0; i < Count(pieces); ++i) last = pieces[i]->Run(pieces[i]->Appear(i * PIECE_NEW_INTERVAL));
    co_await last;
}

Routine GlowOnFit(Ref<PuzzlePiece> piece) {
    MyTween& rise = piece->spEffect->Fade(0, PIECE_FIX_LIGHT_ALPHA, PIECE_FIX_LIGHT_START_TIME, PIECE_FIX_LIGHT_DELAY);
    rise.OnStart = PlayFitSound;
    rise.Then(Bind(piece.get(), [piece] {
        piece->spEffect->Fade(PIECE_FIX_LIGHT_ALPHA, 0, PIECE_FIX_LIGHT_END_TIME, PIECE_FIX_LIGHT_HOLD_TIME);
    }));
    // Waits only for the rise, about 0.4 s with its delay. The light fades while the caller goes
    // on.
    co_await Ended(rise);
}

Routine FlyHome(PuzzleBoard::Pieces pieces) {
    // Also keeps the division below from dividing by zero.
    if (pieces.empty()) co_return;
    // All 64 pieces give 1: flights of 0.2 s, 0.01 s apart, done after 0.83 s. For 16 it is 4: the
    // flight is capped at 0.4 s, the gap is 0.04 s, and the last lands after 1 s.
    const float leisure = static_cast<float>(Constants::PIECE_MAX) / Count(pieces);
    const float time = std::min(PIECE_AUTO_TIME * leisure, PIECE_AUTO_ONE_MAX_TIME);
    const float gap = std::min(PIECE_AUTO_DELAY_TIME * leisure, PIECE_AUTO_DELAY_ONE_MAX_TIME);
    Ref<MyTween> last;
    for (int i = 0; i < Count(pieces); ++i) {
        PuzzlePiece& piece = pieces[i];
        // From (100, -300) to a home at (0, 0) the control point is (-50, -150): past the home
        // sideways, but still below it.
        const Vec3 control = piece.home() + (piece.home() - piece.position()) * PIECE_AUTO_SWING;
        last = MyTween::Add(piece, time, i * gap).MoveBezier(piece.home(), control, MyTween::EaseSineIn);
        // Delayed by the flight as well, so that the light comes as this piece lands.
        piece.Blink(PIECE_FIX_LIGHT_ALPHA, PIECE_AUTO_FIX_LIGHT_TIME, time + i * gap).OnStart = PlayFitSound;
    }
    co_await Ended(last);
}

Routine Celebrate(Ref<PuzzleBoard> board) {
    PlaySe(SeType::COMPLETE_PUZZLE_1);
    Ref<MyTween> last;
    for (const auto& piece : board->pieces) {
        // Sends the wave from the top left corner to the bottom right. Piece 63 is on diagonal 14
        // and starts last, after 0.42 s, so waiting for the loop's last tween covers all.
        const int diagonal = Column(piece->index) + Row(piece->index);
        last = piece->Blink(PIECE_COMP_WAVE_LIGHT_ALPHA, PIECE_COMP_WAVE_TIME, diagonal * PIECE_COMP_WAVE_DELAY);
    }
    co_await Ended(last);

    PlaySe(SeType::COMPLETE_PUZZLE_2);
    board->spTexArtEffect->Fade(PIECE_COMP_ALL_LIGHT_ALPHA, PIECE_COMP_ALL_LIGHT_START_TIME, MyTween::EaseSineOut);
    co_await Seconds(PIECE_COMP_ALL_LIGHT_START_TIME);
    // Swapped when the flash is at its brightest, which hides the change from pieces to whole
    // picture.
    board->ShowWholePicture(true);
    board->spTexArtEffect->Fade(0, PIECE_COMP_ALL_LIGHT_END_TIME, MyTween::EaseCubicIn);
    co_await Seconds(PIECE_COMP_ALL_LIGHT_END_TIME + PIECE_COMP_PAUSE);
}

Routine BreakUp(PuzzleBoard::Pieces pieces) {
    for (const auto& piece : pieces) {
        // Column 3 stays, column 0 moves 9 to the left and column 7 moves 12 to the right; rows do
        // the same up and down.
        const Vec3 outwards{Column(piece->index) - LOOSEN_CENTRE, LOOSEN_CENTRE - Row(piece->index), 0};
        MyTween::Add(piece, LOOSEN_TIME).Move(piece->home() + outwards * LOOSEN_GAP, MyTween::EaseQuadOut);
    }
    co_await Seconds(LOOSEN_TIME);

    Random& random = Application::random();
    for (const auto& piece : pieces) {
        const Vec3 anywhere{random.Next(-BURST_RANGE, BURST_RANGE), random.Next(-BURST_RANGE, BURST_RANGE), 0};
        Straggle(piece, BURST_TIME).Move(anywhere, MyTween::EaseSineInOut);
    }
    // Long enough for the latest starter, so no piece is still bursting when its fall is added.
    co_await Seconds(BURST_TIME + STRAGGLE_TIME);

    for (const auto& piece : pieces) {
        // Falls straight down from where the burst left it; only the height is taken from the
        // scatter band.
        Straggle(piece, FALL_TIME).Move({piece->position().x, ScatterPos().y, 0}, MyTween::EaseQuadIn);
    }
    co_await Seconds(FALL_TIME + STRAGGLE_TIME);
}

}  // namespace luminar::PuzzleMotions
