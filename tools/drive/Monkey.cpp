/*
 * Plays the game at random through a Driver for a stretch of engine time, and throws once a count
 * turns negative or one screen state lasts too long. RunMonkey finishes the start-up, repeats Act
 * until the time is up and then lifts every finger. Act may first script a service's answer or
 * move the clock on, then tries one input, steps a few frames and checks the game. The random
 * choices are drawn from the driver's own generator.
 */
#include "board/Constants.h"
#include "data/Persistence.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "platform/Clock.h"
#include "platform/services/local/LocalServices.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"

#include <array>
#include <optional>

namespace thicket {

namespace {

using engine::Input;
using engine::Vec2;

// A screen that outlasts this much of the monkey has no way out. Levels last longest: some minutes.
constexpr double LongestStaySeconds = 900;

// Answers given behind the player's back; whatever finds none waiting shows its dialog to the monkey.
struct Surprise {
    platform::Step At;
    std::string_view Service, Outcome;
};

// Each row is equally likely, so a step with more rows comes up more often: Purchase has 4 of the
// 13, ReviewDialog one.
constexpr auto Surprises = std::to_array<Surprise>({
    {platform::Step::Purchase, "store", "cancel"},
    {platform::Step::Purchase, "store", "decline"},
    {platform::Step::Purchase, "store", "defer"},
    {platform::Step::Purchase, "store", "fail"},
    {platform::Step::Video, "ads", "reward"},
    {platform::Step::Video, "ads", "close"},
    {platform::Step::Video, "ads", "fail"},
    {platform::Step::Video, "ads", "none"},
    {platform::Step::ConsentUpdate, "consent", "offline"},
    {platform::Step::ConsentForm, "consent", "allow"},
    {platform::Step::ConsentForm, "consent", "error"},
    {platform::Step::ReviewRequest, "review", "refuse"},
    {platform::Step::ReviewDialog, "review", "fail"},
});
constexpr float SurpriseChance = 0.01f;

// Lives come back, endless boosters run out and days change.
constexpr float BreakChance = 0.002f, LongestBreakHours = 6;

class Monkey {
public:
    explicit Monkey(Driver& gameDriver)
        : driver(gameDriver)
        , chance(gameDriver.Chance())
    {
    }

    // The two rare events come on top of the input, not instead of it.
    void Act()
    {
        if (chance.Value() < SurpriseChance)
            PrepareSurprise();
        // About one round in 500 skips ahead, by three hours on average.
        if (chance.Value() < BreakChance)
            platform::Clock::Advance(platform::TimeSpan::FromHours(chance.Range(0.0f, LongestBreakHours)));

        // With a board ready, 50 rolls in 100 swipe, 15 press a widget, 31 use a finger, 2 press
        // the controller button and 2 go back. Without one, the rolls below 50 fall through to the
        // widgets, which then get 65.
        const int roll = chance.Range(0, 100);
        if (roll < 50 && BoardHand::IsBoardReady())
            SwipeOnBoard();
        else if (roll < 65)
            PressSomeWidget();
        else if (roll < 96)
            UseFinger(chance.Range(0, static_cast<int>(fingers.size())));
        else if (roll < 98)
            Input::Current().PressKey(engine::Key::ControllerButton7);
        else
            PressBack();

        // Now and then two things happen in one frame.
        for (int frames = chance.Range(0, 12); frames > 0; --frames)
            driver.Step();
        // The draw above gives 0 to 11 frames, so the check also runs when no frame has passed.
        CheckGame();
    }

    // The step lets the game take in the cancelled touches. The positions in `fingers` are not
    // cleared, so this belongs after the last Act.
    void LiftAll()
    {
        Input::Current().CancelAll();
        driver.Step();
    }

private:
    Vec2 AnyPoint() { return engine::Screen::Size() * Vec2{chance.Value(), chance.Value()}; }

    void PrepareSurprise()
    {
        const Surprise& surprise = Surprises[chance.Range(0, static_cast<int>(Surprises.size()))];
        platform::Decisions& decisions = platform::LocalServices::Current().Decisions;
        // A step that already has an answer waiting keeps it, so that unused answers do not pile
        // up.
        if (!decisions.HasScript(surprise.At))
            decisions.Script(surprise.Service, surprise.Outcome);
    }

    void SwipeOnBoard()
    {
        // The upper bounds are exclusive, so the last column and the last row are never the start,
        // and the neighbour swapped with stays on the grid.
        const Point from{chance.Range(0, Constants::GridWidth - 1), chance.Range(0, Constants::GridHeight - 1)};
        // 1 swaps with the next cell in the row, (X + 1, Y); 0 with the next in the column, (X, Y
        // + 1).
        const int across = chance.Range(0, 2);
        driver.Hand().Swap(from, {from.X + across, from.Y + 1 - across});
    }

    // Widgets are small targets; aiming gets the monkey through the screens.
    void PressSomeWidget()
    {
        const auto widgets = engine::Scene::Current().Root().GetComponentsInChildren<engine::Pressable>(false);
        if (widgets.empty())
            return;
        const engine::SceneObject& widget = widgets[chance.Range(0, static_cast<int>(widgets.size()))]->Object();
        // A widget that yields no screen point is left alone, and the round passes without a
        // press.
        if (const auto point = engine::EventSystem::ScreenPoint(widget, widget.LocalRect().Center())) {
            Input::Current().Press(BoardHand::FingerId, *point);
            Input::Current().Release(BoardHand::FingerId, *point);
        }
    }

    // A finger that is up goes down at a random point. One that is down moves up to 30% of the way
    // to another point, and then lifts in 7 cases out of 10, so drags of several moves happen too.
    void UseFinger(int index)
    {
        // The ids start one above the finger that swipes and taps, so a long drag here does not
        // clash with a tap: index 0 to 2 gives FingerId + 1 to FingerId + 3.
        const int id = BoardHand::FingerId + 1 + index;
        std::optional<Vec2>& position = fingers[index];
        if (!position) {
            Input::Current().Press(id, position.emplace(AnyPoint()));
            return;
        }
        *position = engine::Lerp(*position, AnyPoint(), chance.Range(0.0f, 0.3f));
        Input::Current().Move(id, *position);
        if (chance.Value() < 0.7f) {
            Input::Current().Release(id, *position);
            position.reset();
        }
    }

    // In a frame of its own, and not from a screen that is about to hand over to the title screen by itself.
    void PressBack()
    {
        // Holding the old state keeps its address from being reused, so a new state cannot pass
        // for it in the comparison below.
        const GameStatePtr before = MainModel::Instance().State();
        driver.Step();
        driver.Step();
        // A state that changed during the two steps was moving on by itself, so the key is not
        // pressed then.
        if (MainModel::Instance().State() == before && !MainModel::Instance().IsMainMenuState()) {
            Input::Current().PressKey(engine::Key::Escape);
            driver.Step();
        }
    }

    void CheckGame()
    {
        const PlayerData& player = Persistence::Player();
        const auto isNegative = [](const auto& entry) { return entry.second < 0; };
        if (player.GoldBarsCurrent < 0 || player.Lives < 0 || std::ranges::any_of(player.Boosters, isNegative))
            throw std::runtime_error("a count of gold bars, lives or boosters is negative");

        // States are compared by identity: a new state of the same class restarts the count.
        // `screen` starts out null, so the first check records the state and its time.
        if (const GameStatePtr& current = MainModel::Instance().State(); current != screen) {
            screen = current;
            screenSince = engine::Time::RealTime();
        } else if (engine::Time::RealTime() - screenSince > LongestStaySeconds) {
            throw std::runtime_error("there is no way out of " + screen->ClassName());
        }
    }

    Driver& driver;
    engine::Random& chance;
    // Where each finger is held down; empty while it is lifted.
    std::array<std::optional<Vec2>, 3> fingers;
    GameStatePtr screen;
    double screenSince = 0;
};

} // namespace

// The time is tested between rounds only, so the last round may run past the end. A failed check
// leaves by its exception, and LiftAll is then not reached.
void RunMonkey(Driver& driver, double seconds)
{
    driver.FinishStartUp();
    Monkey monkey{driver};
    for (const double end = engine::Time::RealTime() + seconds; engine::Time::RealTime() < end;)
        monkey.Act();
    monkey.LiftAll();
}

} // namespace thicket
