/*
 * Follows a booster from its button to the board and checks when the player pays for it. Use puts
 * a BoosterController for a cell straight into the update list, and Wait and Settle then move it
 * through its animation to the strike. The stock may drop only once the booster has acted, so the
 * tests look both before and after the strike. Other cases take the target away, cut the animation
 * short or end the level on the way.
 */
#include "effects/boosters/BoosterController.h"
#include "board/TutorialContext.h"
#include "board/level/TutorialDescriptor.h"
#include "data/Persistence.h"
#include "effects/EffectsFixture.h"
#include "effects/boosters/BoosterEffectContainer.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/ui/Text.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket {
namespace {

using enum BoosterType;

constexpr Point Spot(4, 8);
// The label test further down expects the text "2", which is this number less one, so the two
// change together.
constexpr int Stock = 3;

// Works with the real menu buttons and the stored player, so a test has to set the stock that it
// counts on.
class BoosterControllerTest : public EffectsFixture {
protected:
    static BoosterBinding& Button(BoosterType type)
    {
        // The search result is used without a check, so the type must have a button in the game
        // menu.
        return *std::ranges::find(MainModel::Instance().Menu->GameMenu.Boosters, type, &BoosterBinding::Type);
    }

    // Returns a reference, so the same call sets the stock before a test and reads it afterwards.
    static int& Count(BoosterType type) { return Persistence::Player().Boosters[type]; }

    void Use(BoosterType type, Point cell)
    {
        Grid().UpdateList.AddLast(Context().Make<BoosterController>(Button(type), cell, Context()));
    }
};

TEST_F(BoosterControllerTest, ABoosterIsSpentExactlyWhenItActs)
{
    // Items and props are expected apart, since a strike may wear down a prop and destroy no item.
    // A flower starts at Flower5: the blow takes it to Flower4, but ice above it takes the blow
    // and leaves it at 5. The special clears its row of 9, the rainbow takes the jewel and the two
    // others of its colour, and the comet takes all 81 cells, or 80 beside a hole.
    const struct {
        const char* Name;
        BoosterType Booster;
        Layout Level;
        bool Acts;
        int ItemsDestroyed = 0;
        PropType PropsLeft = PropType::None;
    } cases[] = {
        {"hammer on a jewel", Hammer, {}, true, 1},
        {"hammer on a rock", Hammer, {.Items = {{Spot, "X"}}}, true, 1},
        {"hammer on a special", Hammer, {.Items = {{Spot, "R-"}}}, true, 9},
        {"hammer on a flower", Hammer, {.Board = {{Spot, "F"}}}, true, 0, PropType::Flower4},
        {"hammer on ice over a flower",
         Hammer,
         {.Board = {{Spot, "F"}}, .Cover = {{Spot, "1"}}},
         true,
         0,
         PropType::Flower5},
        {"hammer on a fossil", Hammer, {.Board = {{Spot, "2"}}}, true, 0, PropType::Barrier1},
        {"hammer on a frame of another colour", Hammer, {.Frames = {{Spot, "R"}}}, true},
        {"hammer on a chained acorn", Hammer, {.Items = {{Spot, "A"}}, .Cover = {{Spot, "C"}}}, true, 1},
        {"hammer on a hole", Hammer, {.Board = {{Spot, "#"}}}, false, 0, PropType::Hole},
        {"rainbow on a jewel", LiquidRainbow, {.Items = {{Spot, "R"}, {{0, 0}, "R"}, {{8, 0}, "R"}}}, true, 3},
        {"rainbow on a bomb", LiquidRainbow, {.Items = {{Spot, "*"}}}, false},
        {"rainbow on a rock", LiquidRainbow, {.Items = {{Spot, "X"}}}, false},
        {"rainbow on a flower", LiquidRainbow, {.Board = {{Spot, "F"}}}, false, 0, PropType::Flower5},
        {"comet on a jewel", Comet, {.Floor = "l"}, true, 81},
        {"comet on a hole", Comet, {.Board = {{Spot, "#"}}}, true, 80, PropType::Hole},
    };
    // The names are bound by position, so they must follow the order of the struct's members.
    for (const auto& [name, booster, layout, acts, itemsDestroyed, propsLeft] : cases) {
        SCOPED_TRACE(name);
        Start(layout);
        Count(booster) = Stock;
        Use(booster, Spot);
        Wait(0.05f);
        EXPECT_EQ(Count(booster), Stock) << "nothing is spent before the strike";
        // Whether the booster will act is already settled at this point: the button's animation
        // runs only for a target that can be hit, though nothing has been paid yet.
        EXPECT_EQ(Button(booster).MainAnimator->IsRunning(), acts);
        Settle();

        EXPECT_EQ(Count(booster), acts ? Stock - 1 : Stock);
        EXPECT_EQ(Game().ItemsConsumed, itemsDestroyed);
        EXPECT_EQ(Props(Spot), propsLeft);
        EXPECT_FALSE(Button(booster).MainAnimator->IsRunning());
        if (acts)
            EXPECT_EQ(Button(booster).TextCount->Value(), "2");
    }
}

TEST_F(BoosterControllerTest, AHammerThatFindsNothingToBreakIsKept)
{
    Start({.Items = {{{4, 4}, "A"}}});
    Count(Hammer) = Stock;
    Use(Hammer, {4, 4});
    Wait(0.05f);
    EXPECT_FALSE(Button(Hammer).MainAnimator->IsRunning()) << "it does not swing at a free acorn";
    Settle();
    EXPECT_EQ(Count(Hammer), Stock) << "a free acorn";

    Use(Hammer, {0, 0});
    Wait(0.05f);
    // The hammer is already swinging when its jewel goes, so the target has to be looked at again
    // at the moment of the blow.
    SetOff({0, 0});
    Settle();
    EXPECT_EQ(Count(Hammer), Stock) << "the jewel went before the blow";

    // This relies on the cell being left empty after the jewel was set off above.
    Use(Hammer, {0, 0});
    Settle();
    EXPECT_EQ(Count(Hammer), Stock) << "an empty cell";
}

TEST_F(BoosterControllerTest, ARainbowWhoseJewelHasGoneIsKept)
{
    Start({});
    Count(LiquidRainbow) = Stock;
    Use(LiquidRainbow, {0, 0});
    Wait(0.02f);
    SetOff({0, 0});
    Settle();
    EXPECT_EQ(Count(LiquidRainbow), Stock);
    // The one item is the jewel that was set off. More would mean that the rainbow had still acted
    // on its colour.
    EXPECT_EQ(Game().ItemsConsumed, 1);
}

TEST_F(BoosterControllerTest, AnAnimationThatSkipsTheStrikeStillActsOnce)
{
    Start({.Board = {{Spot, "3"}}});
    Use(Hammer, Spot);
    Wait(0.05f);
    // Jumping to another state leaves the swing before it reaches the blow. The controller must
    // then act by itself, and only once: Barrier2 shows a single hit, while a second would leave
    // Barrier1.
    Button(Hammer).MainAnimator->Play("Idle");
    Settle();
    EXPECT_EQ(Props(Spot), PropType::Barrier2);
}

TEST_F(BoosterControllerTest, ATutorialThatEndsOnItsBoosterGivesItForFree)
{
    Start({.Tutorial = {.Booster = Hammer, .Steps = {{.Action = TutorialActionType::NextStepOnBooster}}}});
    Count(Hammer) = 1;

    // The lesson, then the player's own hammer, then one that the player does not have.
    for (const auto& [cell, left] : {std::pair{Point(0, 0), 1}, {Point(2, 0), 0}, {Point(4, 0), 0}}) {
        Use(Hammer, cell);
        Settle();
        EXPECT_FALSE(Context().TutorialContext.IsInTutorial());
        EXPECT_EQ(Count(Hammer), left);
    }
}

TEST_F(BoosterControllerTest, TearingDownInTheMiddleOfABoosterLeavesNothingBehind)
{
    for (const BoosterType booster : {Hammer, LiquidRainbow, Comet}) {
        // Steps of a quarter second are exact in binary, so there are 12 moments for each booster,
        // from 0 to 2.75 s. At 0 the level ends before any time has passed.
        for (float seconds = 0; seconds < 3; seconds += 0.25f) {
            SCOPED_TRACE(fmt::format("{} after {} s", booster, seconds));
            Start({.Objectives = "{Clear: Leaves}", .Floor = "L"});
            Use(booster, Spot);
            Wait(seconds);
            EndLevel();
            EXPECT_FALSE(Button(booster).MainAnimator->IsRunning());
            // The container belongs to the button and outlives the level, so a pointer to the
            // level's pools would be left dangling.
            EXPECT_EQ(Button(booster).EffectContainer->Pools, nullptr);
        }
    }
}

} // namespace
} // namespace thicket
