/*
 * Exercises the scene layer from outside: loading YAML, styles, component hooks, destruction in
 * mid-frame, routines and scaled time. Most tests use the fixture's engine, advance it with Step
 * in frames of 1/50 second and then look objects up by name. Recorder is the probe: it lists the
 * hooks called on it and can run a test's code inside Update. The time scale is set through static
 * calls, so tests that stop time set it back to 1 before they go on.
 */
#include "engine/Assets.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Body.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using SceneTest = EngineFixture;
using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder final : Component {
    std::vector<std::string> Calls;
    std::function<void()> OnUpdate;

    void Awake() override { Calls.emplace_back("awake"); }
    void Start() override { Calls.emplace_back("start"); }
    void OnDisable() override { Calls.emplace_back("disable"); }
    void LateUpdate(float) override { Calls.emplace_back("late"); }
    void Update(float) override
    {
        // Noted before OnUpdate runs, so an update that throws is still on the list. The check is
        // needed because calling an empty std::function throws.
        Calls.emplace_back("update");
        if (OnUpdate)
            OnUpdate();
    }
};

TEST(SceneFiles, AMistakeIsRefusedWithFileLineAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"objects:\n  - name: A\n    colour: red", "test.yaml:3: colour: unknown key"},
        {"objects:\n  - Image:\n      Sprit: ui/panel", "test.yaml:3: Sprit: unknown key"},
        {"objects:\n  - Image: {Sprite: ui/none}", "test.yaml:2: Sprite: there is no sprite \"ui/none\""},
        {"objects:\n  - Imago: {}", "test.yaml:2: Imago: unknown component"},
        {"objects:\n  - Slider: {}", "test.yaml:2: Slider: \"Fill\" is missing"},
        {"objects:\n  - {name: A}\n  - Canvas: {Camera: A}", "test.yaml:3: Camera: \"A\" has no engine::Camera"},
        {"objects:\n  - {size: [1, wide]}", "test.yaml:2: \"wide\" is not a number"},
        {"objects:\n  - {bind: A.B}\n  - {bind: A.B}", "test.yaml:3: bind: \"B\" is already set at test.yaml:2"},
        {"objects:\n  - {bind: \"A[1]\"}", "nothing is bound at index 0"},
        {"objects:\n  - {name: A, parent: A}", "cannot be attached below itself"},
        {"objects:\n  - {name: $who}", "test.yaml:2: name: there is no variable $who"},
        {"styles:\n  A: {use: A}\nobjects: [{use: A}]", "a style uses itself"},
        {"templates:\n  Unused:\n    Body: {Mas: 1}", "test.yaml:3: Mas: unknown key"},
        {"objects: [\n  {name: A", "test.yaml:"},
    };
    for (const auto& [yaml, message] : cases) {
        EngineOptions options;
        options.Headless = true;
        // A new engine for each case, so nothing from a refused document reaches the next.
        Engine engine{options};
        // The matcher has to make the call itself to catch the exception, so the load is wrapped
        // in a lambda.
        const auto load = [&, text = yaml] { engine.GetScene().Load({ParseDocument(text, "test.yaml")}); };
        EXPECT_THAT(load, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, StylesAreOverriddenKeyByKey)
{
    // The first card takes the default variables and so binds Cards[0] with the text Untitled!.
    // The second replaces both variables, and its with block changes Size from 50 to 9 but keeps
    // the Text key beside it.
    Load(R"(
fonts: {Default: Comfortaa-Bold.ttf}
styles:
  Card:
    vars: {title: Untitled, slot: 0}
    size: [10, 20]
    children: [{name: Title, bind: "Cards[$slot]", Text: {Text: "${title}!", Size: 50}}]
objects:
  - {use: Card}
  - {name: Second, use: Card, vars: {title: Hello, slot: 1}, with: {Title: {Text: {Size: 9}}}, children: [{name: Extra}]}
)");
    EXPECT_EQ(Get<Text>("Cards[0]").Value(), "Untitled!");
    EXPECT_EQ(Get<Text>("Cards[1]").Value(), "Hello!");
    EXPECT_EQ(Get<Text>("Cards[1]").Style().Size, 9);
    // Children given at the place of use follow those of the style: Title has index 0 and Extra
    // index 1.
    EXPECT_EQ(scene.Find("Second/1"), scene.Find("Extra"));
}

TEST_F(SceneTest, HooksRunOnlyWhileActiveAndAnErrorDoesNotStopTheFrame)
{
    SceneObject& parent = scene.CreateObject("Parent");
    // Switched off before the child exists, so even Awake has to wait until the parent is active.
    parent.SetActive(false);
    // This Recorder is added before the child's, and the last frame relies on it being updated
    // first.
    Recorder& thrower = scene.CreateObject("Thrower").AddComponent<Recorder>();
    Recorder& child = scene.CreateObject("Child", &parent).AddComponent<Recorder>();
    thrower.OnUpdate = [] { throw std::runtime_error("expected by the test"); };
    const int uncaught = Log::UncaughtCount();

    Step();
    EXPECT_TRUE(child.Calls.empty());
    parent.SetActive(true);
    Step();
    // Switched off by an earlier component, it misses the rest of that frame.
    thrower.OnUpdate = [&] { parent.SetActive(false); };
    Step();

    EXPECT_THAT(child.Calls, ElementsAre("awake", "start", "update", "late", "disable"));
    // The first two frames throw; in the third, OnUpdate has been replaced. The count is a running
    // total, so only the difference is compared.
    EXPECT_EQ(Log::UncaughtCount(), uncaught + 2);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndItsParentWhileItRuns)
{
    SceneObject& parent = scene.CreateObject("Parent");
    Recorder& child = scene.CreateObject("Child", &parent).AddComponent<Recorder>();
    // Both are destroyed while the child's Update is still running, and the child is asked to go a
    // second time after its parent.
    child.OnUpdate = [&] {
        parent.Destroy();
        child.Object().Destroy();
    };
    Step(2);
    EXPECT_TRUE(scene.Root().Children().empty());
}

// The routine keeps only the pointer, so the vector must outlive it.
Routine Inner(std::vector<std::int64_t>* frames)
{
    frames->push_back(Time::FrameCount());
    // At 0.02 seconds a frame, 0.09 is passed in the fifth frame that counts.
    co_await WaitSeconds{0.09f};
}

Routine Outer(std::vector<std::int64_t>* frames)
{
    co_await NextFrame{};
    co_await Inner(frames);
    frames->push_back(Time::FrameCount());
    co_await EndOfFrame{};
    frames->push_back(Time::FrameCount());
}

TEST_F(SceneTest, RoutinesWaitForFramesScaledTimeAndEachOther)
{
    std::vector<std::int64_t> frames;
    scene.CreateObject("Host").AddComponent<Recorder>().StartRoutine(Outer(&frames));
    Step(2);
    Time::SetTimeScale(0);
    Step(10);
    Time::SetTimeScale(1);
    Step(10);
    // Inner starts in frame 1. Frame 2 adds 0.02, frames 3 to 12 add nothing at scale 0, and
    // frames 13 to 16 bring the sum to 0.1, past 0.09. EndOfFrame resumes within the same frame,
    // hence 16 twice.
    EXPECT_THAT(frames, ElementsAre(1, 16, 16));
}

TEST_F(SceneTest, AnimatorsParticlesAndBodiesFollowScaledTime)
{
    LoadShowcase();
    // LoadShowcase has already run one frame, so this makes 25, or half a second.
    Step(24);
    EXPECT_NEAR(scene.Find("Slider")->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(Get<ParticleSystem>("Sparks").ParticleCount(), 20, 1);

    Time::SetTimeScale(0);
    Step(50);
    EXPECT_NEAR(Get<Animator>("Slider").NormalizedTime(), 0.5f, 1e-4f);

    Time::SetTimeScale(1);
    // Stop ends the emission, and the 8 seconds that follow let the remaining particles die.
    Get<ParticleSystem>("Sparks").Stop();
    Get<Body>("Ruby").AddForce({100, 0});
    Step(400);
    EXPECT_TRUE(Get<Animator>("Slider").IsInState("Rest"));
    EXPECT_EQ(scene.Find("Slider")->LocalPosition().x, 1);
    EXPECT_EQ(Get<ParticleSystem>("Sparks").ParticleCount(), 0);
    EXPECT_EQ(scene.Find("Ruby")->LocalPosition(), Vec2(0));
}

} // namespace
} // namespace engine
