// The win screen's stars, and the gold bars that fly from them to the piggy bank.

#include "screens/victory/WinGameState.h"

#include "board/Constants.h"
#include "common/Localization.h"
#include "common/StringPool.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "shell/MainModel.h"
#include "shell/Sounds.h"

#include <cmath>

namespace thicket {

using engine::Clamp01;
using engine::Color;
using engine::Lerp;
using LevelScreens::GameMenu;

namespace {

constexpr int MaxStars = 3;
constexpr float FirstStarDelay = 0.25f;
constexpr float StarInterval = 0.5f;
constexpr float StarStartScale = 5;
constexpr float StarDropTime = 0.2f;

constexpr float FirstCoinDelay = 0.55f; // on top of the stars' intervals
// Longer than a flight, so a coin has arrived and faded before the next one starts.
constexpr float CoinInterval = 0.825f;
constexpr float CoinEndScale = 0.4f;
constexpr float CoinFlightTime = 0.75f;
constexpr float CoinFadeTime = 0.075f;
constexpr engine::Vec2 CoinArc{1, 2};

constexpr float PigWobbleTime = 0.4f;
constexpr float PigSwell = 0.1f;
constexpr float PigHeightLag = 0.25f; // of the wobble's time

// Rises from 0 to 1 and back as t goes from 0 to 1.
float Hump(float t)
{
    return std::sin(engine::Pi * Clamp01(t));
}

} // namespace

// Stars drop in one after another, then one coin flies for each newly earned star. For 3 stars
// with 1 held before, the stars start at 0.25, 0.75 and 1.25 s, and the coins of indices 1 and 2
// at 0.5 * 3 + 0.55 = 2.05 s and at 2.875 s.
void WinGameState::StartAnimations(int stars, int oldStars)
{
    MainModel& main = MainModel::Instance();
    GameMenuBinding& menu = GameMenu();
    ShowPigAmount();
    // A wobble that is cut short does not put the size back, so the pig is reset to 1 before the
    // animations begin.
    menu.PigImage->SetLocalScale(1);

    for (int i = 0; i < MaxStars; ++i) {
        engine::SceneObject& star = *menu.Stars.at(i);
        engine::Image& coin = *menu.Coins.at(i);
        coin.SetObjectActive(false);
        coin.Object().SetWorldPosition(star.WorldPosition());
        coin.Object().SetLocalScale(1);
        coin.Color = Color::White(0);

        if (i >= stars) {
            star.SetActive(false);
            continue;
        }
        const float starDelay = FirstStarDelay + StarInterval * static_cast<float>(i);
        // The star's present scale is taken as its resting size, which works on a later win
        // because ShowStar ends on that scale even when it is stopped.
        main.StartRoutine(ShowStar(i, starDelay, StarStartScale, star.LocalScale().x, StarDropTime));
        if (i >= oldStars) {
            const float coinDelay = StarInterval * static_cast<float>(stars) + FirstCoinDelay
                + CoinInterval * static_cast<float>(i - oldStars);
            main.StartRoutine(MoveCoinToPig(i, coinDelay, 1, CoinEndScale, CoinFlightTime, CoinFadeTime));
        }
    }
}

void WinGameState::ShowPigAmount() const
{
    // The shown amount is not capped as it rises, so anything at or above the limit reads as full.
    GameMenu().PigCoinAmount->SetText(goldBarsPigVisual < Constants::MaxGoldBarsInPig
                                          ? StringPool::GetSimpleNumber(goldBarsPigVisual)
                                          : Localization::Get("Pig Full"));
}

engine::Routine WinGameState::ShowStar(int index, float delay, float scaleFrom, float scaleTo, float scaleTime)
{
    // The routine outlives the call that started it, and this pointer in its frame keeps the
    // state's members valid across the waits, even after the screen has been left.
    const GameStatePtr keepAlive = shared_from_this();
    engine::SceneObject& star = *GameMenu().Stars.at(index);
    engine::Image& image = *star.GetComponent<engine::Image>();

    star.SetActive(false);
    co_await engine::WaitSeconds{delay};

    if (!IsStopped()) {
        star.SetActive(true);
        Sounds::PlaySound("Win Star");
    }
    for (float time = 0; time < scaleTime && !IsStopped(); time += engine::Time::DeltaTime()) {
        const float progress = time / scaleTime;
        star.SetLocalScale(Lerp(scaleFrom, scaleTo, progress));
        // Opacity lags behind the size: halfway, the star is at the midpoint between the two
        // scales and only a quarter opaque.
        image.Color = Color::White(progress * progress);
        co_await engine::NextFrame{};
    }
    star.SetLocalScale(scaleTo);
    image.Color = Color::White();
}

engine::Routine WinGameState::MoveCoinToPig(int index, float delay, float scaleFrom, float scaleTo, float totalTime,
                                            float fadeTime)
{
    const GameStatePtr keepAlive = shared_from_this();
    GameMenuBinding& menu = GameMenu();
    engine::Image& image = *menu.Coins.at(index);
    engine::SceneObject& coin = image.Object();

    coin.SetActive(false);
    co_await engine::WaitSeconds{delay};

    coin.SetActive(!IsStopped());
    const engine::Vec2 start = menu.Stars.at(index)->WorldPosition();
    const engine::Vec2 target = menu.PigCoinTarget->WorldPosition();
    bool hasLanded = false;
    // The landing is looked for before the end, so that a long frame cannot step over it.
    for (float time = 0; !IsStopped(); time += engine::Time::DeltaTime()) {
        // The coin counts as landed when its fade-out begins, 0.75 - 0.075 = 0.675 s into the
        // flight. The flag makes the pig's amount rise once per coin.
        if (!hasLanded && time >= totalTime - fadeTime) {
            hasLanded = true;
            OnCoinLanded();
        }
        if (time >= totalTime)
            break;
        const float progress = time / totalTime;
        coin.SetLocalScale(Lerp(scaleFrom, scaleTo, progress));
        coin.SetWorldPosition(Lerp(start, target, progress) + CoinArc * Hump(progress));
        // Fades at both ends of the flight: 0.0375 s from either end gives half opacity, and the
        // clamp holds it at full in between.
        image.Color = Color::White(Clamp01(std::min(time, totalTime - time) / fadeTime));
        co_await engine::NextFrame{};
    }
    coin.SetWorldPosition(target);
    coin.SetLocalScale(scaleTo);
    image.Color = Color::White(0);
}

void WinGameState::OnCoinLanded()
{
    Sounds::PlaySound("Win Gold Bar");
    // Each coin stands for one new star, so the additions come to goldBarsForPig once all have
    // landed.
    goldBarsPigVisual += goldBarsPerStarVisual;
    ShowPigAmount();
    MainModel::Instance().StartRoutine(PigWobble(PigWobbleTime));
}

engine::Routine WinGameState::PigWobble(float totalTime)
{
    const GameStatePtr keepAlive = shared_from_this();
    engine::SceneObject& pig = *GameMenu().PigImage;

    for (float time = 0; !IsStopped(); time += engine::Time::DeltaTime()) {
        if (time >= totalTime) {
            pig.SetLocalScale(1);
            break;
        }
        const float progress = time / totalTime;
        // Width and height follow the same hump, the height a quarter later. Width peaks at
        // progress 0.375 and is back at 0.75; height starts at 0.25 and peaks at 0.625. Hump
        // clamps its input, which keeps each at rest outside its own span.
        const engine::Vec2 swell{Hump(progress / (1 - PigHeightLag)),
                                 Hump((progress - PigHeightLag) / (1 - PigHeightLag))};
        pig.SetLocalScale(1.0f + PigSwell * swell);
        co_await engine::NextFrame{};
    }
}

} // namespace thicket
