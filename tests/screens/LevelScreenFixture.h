/*
 * Runs a small level under the real play screens and lets a test work it by touching widgets and
 * waiting for named states. Press and Back send their input and then run a frame, while Touch
 * leaves the frame to the caller. Until runs frames until the wanted state is the current one.
 */
#pragma once

#include "common/TypeName.h"
#include "data/Persistence.h"
#include "engine/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "screens/GameState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"
#include "support/BoardFixture.h"

#include <source_location>
#include <string>

namespace thicket {

// A test level under its real screens, worked through their widgets.
class LevelScreenFixture : public BoardFixture {
public:
    // Swapping these two cells of a level made by Level() collects three red jewels.
    static inline const Point MatchFrom{2, 1};
    // The first row begins R R G and the second G B R, so the swap lifts the R of the third column
    // and completes R R R.
    static inline const Point MatchTo{2, 0};

    static TestLevel Level(std::string yaml, int index = 25)
    {
        return {.Items = "RRGBYGBYO / GBRYOPOPG / ......... / ......... / ......... / ......... / ......... /"
                         "......... / .........",
                .Yaml = std::move(yaml),
                .Index = index,
                .PlayScreen = true};
    }

    static PlayerData& Player() { return Persistence::Player(); }
    static MenuBinding& Menus() { return *MainModel::Instance().Menu; }
    static GameMenuBinding& Menu() { return Menus().GameMenu; }
    static std::string Screen() { return TypeNameOf(*MainModel::Instance().State()); }

    // The default argument is evaluated where Until is called, so the location passed on is the
    // test's line.
    void Until(const std::string& screen, std::source_location caller = std::source_location::current())
    {
        RunUntil([&] { return Screen() == screen; }, screen, caller);
    }

    // Touches the widget without running a frame, so that several touches can share one.
    static void Touch(const engine::SceneObject& widget, int finger = 0)
    {
        const engine::Vec2 point = engine::EventSystem::ScreenPoint(widget, widget.LocalRect().Center()).value();
        // Fails for a widget that is covered or hidden. The assertion leaves only this function:
        // no touch is sent, but the caller goes on.
        ASSERT_EQ(engine::EventSystem::HitTest(point), &widget) << widget.Path() << " cannot be touched";
        engine::Input::Current().Press(finger, point);
        engine::Input::Current().Release(finger, point);
    }

    void Press(const engine::SceneObject* widget)
    {
        Touch(*widget);
        Step();
    }
    void Press(const engine::Button* button) { Press(&button->Object()); }

    void Back()
    {
        engine::Input::Current().PressKey(engine::Key::Escape);
        Step();
    }

    // Takes the moves away without a swap, then waits for the game to notice.
    void LoseByMoves()
    {
        Game().SwapLimit = 0;
        Until("LoseGameState");
    }
};

} // namespace thicket
