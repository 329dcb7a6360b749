/*
 * Draws the player's lives as hearts with a label below, driven by the counters in `GlobalData`.
 * Once `ViewUpdate` has set `drawFlag`, `Step` looks each frame for a server answer or a changed
 * count; without either it at most advances the clock. A change refreshes the label at once and
 * leaves the hearts to `UpadtaLife`, which compares them with the held lives and queues those to
 * light or put out. Heart and label animations go through `Animate`, so that they can be awaited
 * and stopped together.
 */
#include "ui/life/LifeViewer.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "records/data/EventDataMaser.h"

namespace luminar {

namespace {

constexpr Vec3 OBJ_ROOT_POS{0, -20, 0};
constexpr Vec3 LIFE_BASE_POS{-80, 0, 0};
constexpr float LIFE_OFFSET_X = 40;
constexpr LabelParam LABEL_PARAM{.pos = {0, -36, 0}, .size = 24, .width = 300, .height = 30, .spacingX = 2};
constexpr Color OVER_LIFE_OUTLINE = Color::FromBytes(197, 134, 0);

constexpr float HEART_TIME = 0.3f;
constexpr float OVER_LIFE_TIME = 0.2f;

int Held() {
    // Lives spent locally are not subtracted here; they are kept apart in `localUseLifeNumber`.
    return GlobalData::instance().nowLife + GlobalData::instance().localRecoveryLifeNumber;
}
int Cap() {
    return GlobalData::instance().serverConstantsData.lifeRecoveryMax;
}
bool IsLifeFree() {
    return EventDataMaser::instanse().CheckLifeFreeEvent();
}
/// The lives beyond the cap, as far as they are to be shown.
int OverLife() {
    // Leaves out locally recovered lives. With `nowLife` at 7 and a cap of 5 it gives 2.
    return IsLifeFree() ? 0 : std::max(GlobalData::instance().nowLife - Cap(), 0);
}

int PopFront(std::deque<int>& queue) {
    const int front = queue.front();
    queue.pop_front();
    return front;
}

}  // namespace

void LifeViewer::Init(bool createBg) {
    if (createBg) spBg = CommonNGUISprite::Create(this, {.name = "life_board"});
    Node& rootLife = node().CreateChild("rootLife");
    rootLife.SetPosition(OBJ_ROOT_POS);
    for (int i = 0; i < VIEW_LIFE_NUM; ++i) {
        const Vec3 pos = LIFE_BASE_POS + Vec3(i * LIFE_OFFSET_X, 0, 0);
        spLifeBases.emplace_back(
            CommonNGUISprite::Create(rootLife, {.name = "heart_off", .pivot = Pivot::BOTTOM, .pos = pos}));
        spLifes.emplace_back(
            CommonNGUISprite::Create(rootLife, {.name = "heart_on", .pivot = Pivot::BOTTOM, .pos = pos}));
    }
    labelInfo = CommonNGUILabel::Create(this, LABEL_PARAM);
    labelInfo->SetParam({.effect = LabelEffect::NONE});
    labelOverLife = CommonNGUILabel::Create(this, LABEL_PARAM);
    labelOverLife->SetParam({.effectColor = OVER_LIFE_OUTLINE});

    SetDepth(0);
    InitDisplay();
    // `drawFlag` is still false, so the bar shows these lives but `Step` stays idle until
    // `ViewUpdate`.
    InitLife();
}

int LifeViewer::SetDepth(int depth) {
    return ChainDepth(depth, spBg, spLifeBases, spLifes, labelInfo, labelOverLife);
}

void LifeViewer::SetAlpha(float alpha) {
    SetAlphaAll(alpha, spBg, spLifeBases, spLifes, labelInfo, labelOverLife);
}

void LifeViewer::Fade(float end, float time) {
    if (end == 1) {
        // Brought up to date before the fade, not after it, so that it never fades in with lives that are gone.
        const float start = spLifeBases.front()->GetAlpha();
        ViewUpdate();
        // `ViewUpdate` has just reset the hearts' alpha, so the old value is put back for the fade
        // to start from.
        SetAlpha(start);
    } else if (end == 0) {
        // `StopAnimations` does not reach a waiting `UpadtaLife`, which checks this flag when it
        // wakes.
        drawFlag = false;
        StopAnimations();
    }
    FadeAll(end, time, spBg, spLifeBases, spLifes, labelInfo, labelOverLife);
}

void LifeViewer::ViewUpdate() {
    drawFlag = true;
    StopAnimations();
    InitDisplay();
    InitLife();
}

void LifeViewer::Step() {
    if (!drawFlag) return;
    GlobalData& global = GlobalData::instance();
    if (global.lifeServerFlag || forcedServerUpdataFlag) {
        global.lifeServerFlag = forcedServerUpdataFlag = false;
        // The answer replaces the local guesses; keeping them would count those lives twice.
        global.localRecoveryLifeNumber = global.localUseLifeNumber = 0;
    } else if (Held() == countedLives) {
        // Off while the clock is stopped, until `InitDisplay` turns it on again.
        if (updataFlag) UpdataRecoveryTime(true);
        return;
    }
    // An answer has come, or someone else has counted a recovery: every bar on the screen follows.
    InitDisplay();
    Run(UpadtaLife());
}

void LifeViewer::InitDisplay() {
    updataFlag = true;
    recoveryAnimeObjectList.clear();
    // Without animation, because the hearts are brought in line afterwards by `InitLife` or
    // `UpadtaLife`.
    UpdataRecoveryTime(false);
}

void LifeViewer::InitLife() {
    for (int i = 0; i < VIEW_LIFE_NUM; ++i) {
        const bool lit = i < Held();
        spLifes[i]->SetActive(lit);
        spLifes[i]->SetColor(Color::WHITE.WithAlpha(lit ? 1 : 0));
    }
    ShowOverLife(OverLife());
}

void LifeViewer::UpdataRecoveryTime(bool animeFlag) {
    if (!IsLifeFree() && Held() > Cap()) {
        StopClock("");
        ShowOverLife(OverLife());
    } else {
        // The count above the cap stays as it was shown, for the resync to compare with the server's.
        labelOverLife->SetText("");
        if (IsLifeFree()) {
            StopClock("無料期間中");
        } else if (Held() < Cap()) {
            CountDown(animeFlag);
        } else {
            StopClock("TIME --:--");
        }
    }
    // Read last, since `GetLifeNow` in `CountDown` may have moved the count. `Step` would
    // otherwise take this bar's own recovery for someone else's.
    countedLives = Held();
}

void LifeViewer::StopClock(std::string_view info) {
    labelInfo->SetText(info);
    updataFlag = false;
}

void LifeViewer::CountDown(bool animeFlag) {
    GlobalData& global = GlobalData::instance();
    // Has to be read before `GetLifeNow`, so that the difference shows how many lives have just
    // come back.
    const int before = Held();
    const int held = global.GetLifeNow();
    for (int life = before; animeFlag && life < held; ++life) {
        // Shifted down by the lives already shown as spent. Going from 3 to 4 with one spent
        // lights heart 2, the one that was put out. An index outside the row is skipped.
        const int heart = life - global.localUseLifeNumber;
        if (HasIndex(spLifes, heart)) recoveryAnimeObjectList.push_back(heart);
    }
    if (held > before && animeFlag) Animate(RecoveryLifeAnimetionList());

    const std::int64_t remaining = held < Cap() ? global.SecondsToNextLife() : 0;
    // 125 seconds read as "TIME 02:05".
    labelInfo->SetText(Format("TIME {0:D2}:{1:D2}", remaining / 60, remaining % 60));
}

void LifeViewer::ShowOverLife(int count) {
    localAddLifeNumber = count;
    labelOverLife->SetText(count > 0 ? Format("+{0}", count) : "");
}

RoutineHandle LifeViewer::Animate(Routine animation) {
    // Finished handles are removed at each new start, so the list holds little more than what is
    // running.
    std::erase_if(animations, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return animations.emplace_back(Run(std::move(animation)));
}

bool LifeViewer::IsAnimating() const {
    return std::ranges::any_of(animations, &RoutineHandle::IsRunning);
}

void LifeViewer::StopAnimations() {
    for (const RoutineHandle& handle : std::exchange(animations, {})) handle.Stop();
    useAnimeObjectList.clear();
}

Routine LifeViewer::UpadtaLife() {
    // A heart stays active until its fade-out ends, so comparing earlier would misjudge it.
    co_await Until([this] { return !IsAnimating(); });
    if (!drawFlag) co_return;

    recoveryAnimeObjectList.clear();
    useAnimeObjectList.clear();
    for (int i = 0; i < VIEW_LIFE_NUM; ++i) {
        const bool lit = i < Held();
        // Only hearts whose state differs are queued: with 3 lives held and four hearts lit, heart
        // 3 goes out.
        if (lit != spLifes[i]->active()) (lit ? recoveryAnimeObjectList : useAnimeObjectList).push_back(i);
    }
    // The two queues run side by side, each one heart at a time.
    Animate(RecoveryLifeAnimetionList());
    Animate(useLifeAnimetionList());
    // Runs when the surplus on show is outdated, such as "+2" when the server now says 6 with a
    // cap of 5.
    if (localAddLifeNumber > 0 && localAddLifeNumber != GlobalData::instance().nowLife - Cap())
        Animate(useAddLifeAnimetion());
}

Routine LifeViewer::RecoveryLifeAnimetionList() {
    while (!recoveryAnimeObjectList.empty()) {
        // Taken off the queue before the wait, so a second routine on the same queue can't light
        // this heart again.
        CommonNGUISprite& heart = spLifes[PopFront(recoveryAnimeObjectList)];
        heart.SetActive(true);
        heart.SetAlpha(0);
        heart.Fade(1, HEART_TIME);
        co_await Seconds(HEART_TIME);
    }
}

Routine LifeViewer::useLifeAnimetionList() {
    while (!useAnimeObjectList.empty()) co_await PutOut(PopFront(useAnimeObjectList));
}

Routine LifeViewer::PutOut(int heart) {
    spLifes[heart]->Fade(0, HEART_TIME);
    co_await Seconds(HEART_TIME);
    // Deactivated after the fade, not before, or the heart would vanish at once.
    spLifes[heart]->SetActive(false);
}

Routine LifeViewer::useAddLifeAnimetion() {
    // Here the local spending does count: a surplus of 2 with one life spent leaves 1.
    const auto left = [] { return std::max(OverLife() - GlobalData::instance().localUseLifeNumber, 0); };
    if (left() == localAddLifeNumber) co_return;
    labelOverLife->Fade(0, OVER_LIFE_TIME);
    co_await Seconds(OVER_LIFE_TIME);
    // Counted anew, because the server may have answered meanwhile.
    ShowOverLife(left());
    labelOverLife->Fade(1, OVER_LIFE_TIME);
    co_await Seconds(OVER_LIFE_TIME);
}

Routine LifeViewer::UseLifeAnimetion() {
    // Raised before any animation starts, because `useAddLifeAnimetion` works out its new number
    // from it.
    ++GlobalData::instance().localUseLifeNumber;
    // With 3 lives the last is heart 2, which goes out. With 7 it is 6, beyond the row, so the
    // label changes instead. With none nothing is animated.
    const int last = Held() - 1;
    if (last >= VIEW_LIFE_NUM) {
        Animate(useAddLifeAnimetion());
    } else if (last >= 0) {
        // Waits for the heart to go out, whereas the label's change above is left to run by
        // itself.
        co_await Animate(PutOut(last));
    }
}

}  // namespace luminar
