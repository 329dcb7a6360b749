/*
 * Checks when nodes, references, routines, callbacks, scenes and animation events begin and end.
 * Most tests start routines on an Actor, step game time by frames or seconds, and compare the
 * words collected in a trace with the expected order. A word that is absent matters as much as one
 * that is there, since it shows that a routine was ended before its next step.
 */
#include "platform/Singleton.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Actor final : public Component {
public:
    // The word is taken by value, so it is kept with the suspended routine. A reference to the
    // caller's temporary would dangle after the first wait.
    Routine Say(Trace* trace, std::string word, double delay) {
        // Without a delay there is no wait at all, and the word is noted before Run returns.
        if (delay > 0) co_await Seconds(delay);
        trace->push_back(node().name + ":" + word);
    }

    // Notes its word however the nested routine came to an end: finished, failed or cut off with
    // its owner.
    Routine Await(Trace* trace, Routine nested) {
        co_await nested;
        trace->push_back(node().name + ":went on");
    }

    // Hiding the node does not interrupt the code that does it. The routine goes on to its next
    // wait and is dropped there, so "hidden" is noted and "too late" is not.
    Routine HideSelf(Trace* trace) {
        co_await NextFrame();
        node().SetActive(false);
        trace->push_back("hidden");
        co_await NextFrame();
        trace->push_back("too late");
    }

    // Waits a frame first, so the exception is raised while frames are stepped and not inside the
    // call to Run.
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Action onClick;
};

class Lifetime : public RuntimeTest {
protected:
    static Ref<Actor> Make(std::string_view name) { return Node::CreateRoot(name).Add<Actor>(); }

    Trace trace;
};

// The child is doomed twice, by itself and through its parent, and must still go only once. Until
// the frame ends both references hold, and afterwards they test false and throw when used.
TEST_F(Lifetime, AnObjectGoesAtTheEndOfTheFrameAndItsReferencesKnow) {
    const Ref<Actor> parent = Make("parent");
    const Ref<Actor> child = parent->node().CreateChildWith<Actor>("child");
    child->node().Destroy();
    parent->node().Destroy();
    EXPECT_TRUE(child && child->node().IsDoomed());
    StepFrames();
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->node(), std::logic_error);
}

// The nested routine and the rest of its caller both finish inside Run, before any frame is
// stepped. The wait of 0.3 seconds is still running after eight frames and over after the ninth.
TEST_F(Lifetime, RoutinesRunAtOnceAndNestingCostsNoFrame) {
    const auto actor = Make("a");
    actor->Run(actor->Await(&trace, actor->Say(&trace, "now", 0)));
    EXPECT_THAT(trace, ElementsAre("a:now", "a:went on"));

    actor->Run(actor->Say(&trace, "later", 0.3));
    StepFrames(8);
    EXPECT_EQ(trace.size(), 2u);
    StepFrames();
    EXPECT_EQ(trace.back(), "a:later");
}

// The awaited routine belongs to the dialog although the screen runs it. Destroying the dialog
// ends it before "shown", and the screen must not be left waiting for ever.
TEST_F(Lifetime, ARoutineEndsWithItsDialogAndItsCallerGoesOn) {
    const auto screen = Make("screen");
    const auto dialog = Make("dialog");
    dialog->node().SetActive(false);
    screen->Run(screen->Await(&trace, dialog->Say(&trace, "shown", 1)));
    dialog->node().Destroy();
    StepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("screen:went on"));
}

// The deactivation ends the second routine too, which is still waiting out its second. Activating
// the node again does not bring either of them back.
TEST_F(Lifetime, DeactivationEndsRoutinesForGood) {
    const auto actor = Make("a");
    actor->Run(actor->Say(&trace, "never", 1));
    actor->Run(actor->HideSelf(&trace));
    StepFrames();
    actor->node().SetActive(true);
    StepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("hidden"));
}

// Three of the four are stopped before their second is over, each in a different way. The last has
// neither a name nor a group, so it shows that stopping the others leaves it alone.
TEST_F(Lifetime, RoutinesStopByHandleNameAndGroup) {
    const auto actor = Make("a");
    RoutineGroup group;
    actor->RunAfter(1, [&] { trace.push_back("delayed"); }).Stop();
    actor->Run("flare", actor->Say(&trace, "named", 1));
    group.Add(actor->Run(actor->Say(&trace, "grouped", 1)));
    actor->Run(actor->Say(&trace, "kept", 1));
    actor->StopRoutines("flare");
    group.StopAll();
    StepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("a:kept"));
}

// The waiting routine goes on as if the failed one had finished. The exception is not passed to it
// but turns up among the errors.
TEST_F(Lifetime, AnExceptionEndsOnlyTheRoutineThatRaisedIt) {
    const auto actor = Make("a");
    actor->Run(actor->Await(&trace, actor->Fail()));
    StepFrames(2);
    EXPECT_THAT(trace, ElementsAre("a:went on"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Lifetime, ACallbackMayReplaceItselfAndABoundOneMayOutliveItsOwner) {
    const auto actor = Make("a");
    // The callback clears the variable that holds it and then still reads what it captured. A word
    // of 100 characters lives on the heap, so if the running callback were destroyed too early,
    // this would read freed memory.
    actor->onClick = [&, word = std::string(100, 'x')] {
        actor->onClick = nullptr;
        trace.push_back(word.substr(0, 1));
    };
    actor->onClick();

    // The second call comes when the actor is gone and must do nothing, so "a:bound" appears once.
    const Action bound = Bind(actor.get(), &Actor::Say, &trace, "bound", 0.0);
    bound();
    actor->node().Destroy();
    StepFrames();
    bound();
    EXPECT_THAT(trace, ElementsAre("x", "a:bound"));
}

// The scene is built by a function without captures, which cannot reach the fixture's trace, so
// these words go to the shared Lazy<Trace> instead.
class Witness final : public Component {
    void OnWake() override { Lazy<Trace>().push_back("wake " + node().name); }
    void Start() override { Lazy<Trace>().push_back("start " + node().name); }
};

// The controller is created first and wakes first, but starts last because the scene returns it as
// its controller. The board has then started by the time the controller does.
TEST_F(Lifetime, ASceneWakesThenStartsWithItsControllerLastAndSparesWhatIsKept) {
    const auto kept = Make("kept");
    const auto lost = Make("lost");
    kept->node().KeepAcrossScenes();
    Scenes::Register("Next", []() -> Component& {
        Component& controller = Node::CreateRoot("controller").Add<Witness>();
        Node::CreateRoot("board").Add<Witness>();
        return controller;
    });
    Scenes::Load("Next");
    StepFrames();
    EXPECT_THAT(Lazy<Trace>(), ElementsAre("wake controller", "wake board", "start board", "start controller"));
    EXPECT_TRUE(kept && !lost);
}

TEST_F(Lifetime, ReparentingKeepsTheChosenPlacement) {
    static const Template MIRROR("Test/Mirror", [](Node& node) { node.SetScale({-1, 1, 1}); });
    Node& parent = Node::CreateRoot("parent");
    parent.SetPosition({10, 0, 0});
    // 450 degrees comes back as 90. That turns the z axis onto x, so the point 0, 0, 1 lands at 10
    // + 1 = 11 on x.
    parent.SetEulerAngles({0, 450, 0});
    EXPECT_EQ(parent.eulerAngles(), Vec3(0, 90, 0));
    EXPECT_LT(glm::distance(parent.ToWorld({0, 0, 1}), {11, 0, 0}), 1e-5);

    Node& child = MIRROR.Instantiate(nullptr).Clone(nullptr);
    // The new parent is moved and turned, yet the child's points must stay where they were in the
    // world. The mirroring has to survive as a negative scale, since no rotation can express it.
    child.SetParent(&parent, Node::Keep::WORLD_PLACEMENT);
    EXPECT_LT(glm::distance(child.ToWorld({1, 2, 3}), {-1, 2, 3}), 1e-4);
    EXPECT_LT(child.scale().x, 0);
}

TEST_F(Lifetime, AClipRaisesEachEventOnceAndHoldsItsEnd) {
    auto& animator = Node::CreateRoot("door").Add<Animator>();
    float pose = -1;
    // The word is captured by value because the parameter is gone once `note` returns, long before
    // the event is raised.
    const auto note = [&](const char* word) { return Action([&, word] { trace.push_back(word); }); };
    animator.AddState("open", {1, [&](float time) { pose = time; }, {{0, note("begin")}, {1, note("end")}}});
    // At this speed the clip of length 1 is over after 0.8 seconds. In the rest of the two seconds
    // it must stay at 1 and raise neither event again. Playing it anew sets the time back to 0 at
    // once.
    animator.speed = 1.25f;
    animator.Play("open");
    StepSeconds(2);
    EXPECT_EQ(animator.NormalisedTime(), 1);
    EXPECT_EQ(pose, 1);
    EXPECT_THAT(trace, ElementsAre("begin", "end"));
    animator.Play("open");
    EXPECT_EQ(animator.NormalisedTime(), 0);
}

}  // namespace
}  // namespace luminar
