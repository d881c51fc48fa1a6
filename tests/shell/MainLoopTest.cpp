/*
 * Checks the order of calls within a frame, what a thrown exception or a second scene root does to
 * it, and how sounds follow frames, settings and accepted clicks. The fixture brings a headless
 * game to the title screen and replaces that screen with one that writes its calls to a journal.
 * All such screens of a test share the journal, so the order can be compared across a change of
 * screen.
 */
#include "data/Persistence.h"
#include "engine/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "screens/GameState.h"
#include "shell/Application.h"
#include "shell/MainModel.h"
#include "shell/Sounds.h"
#include "support/TestProcess.h"

#include <gmock/gmock.h>

namespace thicket {
namespace {

using testing::ElementsAre;

// A screen that notes its calls.
class NotingState final : public GameState {
public:
    NotingState(std::string name, std::vector<std::string>& journal)
        : name(std::move(name))
        , journal(journal)
    {
    }

    void Update(float) override
    {
        // Runs before the note, so an OnUpdate that throws leaves no Update entry. After a switch
        // made in OnUpdate this screen still writes its own note, so the caller of Update has to
        // keep it alive until then.
        if (OnUpdate)
            OnUpdate();
        journal.push_back(name + ".Update");
    }
    void LateUpdate(float) override { journal.push_back(name + ".LateUpdate"); }
    void OnBack() override { journal.push_back(name + ".OnBack"); }

    using GameState::AcceptClick;
    using GameState::AcceptClickAndStay;

    std::function<void()> OnUpdate;

private:
    std::string name;
    std::vector<std::string>& journal;
};

// The started game, on a screen that does nothing of its own.
class MainLoopTest : public testing::Test {
protected:
    MainLoopTest()
    {
        game.StepToTitleScreen();
        Show("a");
    }

    void Show(const char* name) { main.SetState(std::make_shared<NotingState>(name, journal)); }
    // Throws std::bad_cast if the current screen is not a NotingState.
    NotingState& Screen() const { return dynamic_cast<NotingState&>(*main.State()); }

    void Step(int frames = 1, float seconds = 1.0f / 60)
    {
        while (frames-- > 0)
            game.Step(seconds);
    }

    // Declared before the game and so destroyed after it, because screens that the game still
    // holds refer to the journal.
    std::vector<std::string> journal;
    Application game{ApplicationOptions::Headless()};
    MainModel& main = MainModel::Instance();
};

TEST_F(MainLoopTest, TheBackKeyGoesToTheScreenThatTheUpdateSwitchedTo)
{
    Screen().OnUpdate = [this] { Show("b"); };
    engine::Input::Current().PressKey(engine::Key::Escape);
    Step(2);
    // The first frame updates a, which switches to b, and the rest of that frame already belongs
    // to b. The second frame has no OnBack, so one key press counts once.
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.OnBack", "b.LateUpdate", "b.Update", "b.LateUpdate"));
}

TEST_F(MainLoopTest, AScreenThatThrowsStaysCurrentAndGetsTheNextFrame)
{
    Screen().OnUpdate = [] { throw std::runtime_error("thrown by the test"); };
    Step();
    EXPECT_EQ(TestProcess::UncaughtCount(), 1);

    Screen().OnUpdate = nullptr;
    // Drops what the failed frame noted, so the test leaves open whether that frame still reached
    // LateUpdate.
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(MainLoopTest, ASecondSceneRootRemovesItself)
{
    engine::Scene::Current().CreateObject("Impostor").AddComponent<MainModel>();
    Step();
    // The first root has to remain the instance, and the journal shows that its frame ran once,
    // not twice.
    EXPECT_EQ(&MainModel::Instance(), &main);
    EXPECT_EQ(engine::Scene::Current().Find("Impostor"), nullptr);
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate"));
}

class SoundsTest : public MainLoopTest {
protected:
    template <class Action>
    bool Plays(Action action) const
    {
        // Compares counts from before and after, so sounds played earlier do not matter.
        const int before = sounds.SoundSource()->OneShotCount();
        action();
        return sounds.SoundSource()->OneShotCount() > before;
    }

    bool PlaysRow(const char* group, float delay, bool ignoreDelay = false) const
    {
        // Borrows the clip of the Button row; group and delay are what the test varies.
        const SoundBinding row{"Test", group, sounds.SoundMap.at("Button")->Clip, delay};
        return Plays([&] { sounds.DoPlaySound(row, ignoreDelay); });
    }

    Sounds& sounds = *main.Sounds;
};

TEST_F(SoundsTest, AGroupStaysSilentForAFixedNumberOfFrames)
{
    constexpr float TenFrames = 0.19f;
    EXPECT_TRUE(PlaysRow("crash", TenFrames));
    // Nine frames of 0.2 seconds last 1.8 seconds, far longer than the delay of 0.19, and the
    // group is still silent. One more frame of a millisecond opens it, so frames count and not
    // time.
    Step(9, 0.2f);
    EXPECT_FALSE(PlaysRow("crash", TenFrames));
    EXPECT_TRUE(PlaysRow("other", 0));
    EXPECT_TRUE(PlaysRow("other", 0));
    // Plays in spite of the delay and does not restart it: the group opens ten frames after the
    // first sound, one frame after this one.
    EXPECT_TRUE(PlaysRow("crash", TenFrames, true));
    Step(1, 0.001f);
    EXPECT_TRUE(PlaysRow("crash", TenFrames));
}

TEST_F(SoundsTest, AnEmptyIdIsSilentAndAnUnknownOneThrows)
{
    EXPECT_FALSE(Plays([] { Sounds::PlaySound(""); }));
    EXPECT_THROW(Sounds::PlaySound("No such sound"), std::out_of_range);
}

TEST_F(SoundsTest, FollowsThePlayersSwitchesInTheNextFrame)
{
    EXPECT_TRUE(sounds.MusicSource()->IsPlaying());
    for (const bool music : {false, true}) {
        Persistence::Player().MusicOn = music;
        // The two switches are set opposite to each other, so mixing them up would fail.
        Persistence::Player().SoundOn = !music;
        Step();
        EXPECT_EQ(sounds.MusicSource()->IsPlaying(), music);
        EXPECT_EQ(sounds.SoundSource()->Volume(), music ? 0 : 1);
    }
}

TEST_F(SoundsTest, OnceAScreenIsLeavingItsClicksAreNeitherAcceptedNorHeard)
{
    EXPECT_TRUE(Plays([&] { EXPECT_TRUE(Screen().AcceptClickAndStay()); }));
    EXPECT_TRUE(Plays([&] { EXPECT_TRUE(Screen().AcceptClick()); }));
    // The accepted click before this one marks the screen as leaving, so the order of these four
    // checks matters.
    EXPECT_FALSE(Plays([&] { EXPECT_FALSE(Screen().AcceptClick()); }));
    EXPECT_FALSE(Plays([&] { EXPECT_FALSE(Screen().AcceptClickAndStay()); }));
}

} // namespace
} // namespace thicket
