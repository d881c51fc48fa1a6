/*
 * Turns what happens on the board during a cascade into score and floating labels. BeginCascade
 * resets the counts, the AddScore methods raise the current game's score, and OnCollapseItems and
 * OnCreateItems note that the board has moved. UpdateInCascade closes the cascade once the context
 * reports that nothing relevant is in progress. Scoring or moving items outside a cascade is
 * logged but still takes effect, so the order of calls is checked, not enforced.
 */
#include "board/CascadeTracker.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/PoolContainer.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "common/StringPool.h"
#include "data/GameData.h"

#include <fmt/format.h>

#include <algorithm>

namespace thicket {

namespace {

constexpr int ItemsPerCoeffStep = 4;
constexpr int MaxScoreCoeff = 15;

constexpr engine::Color LabelColor{0.28235295f, 0.7137255f, 0.87058824f, 1.0f};
constexpr float LabelTime = 0.75f;
constexpr float LabelMinScale = 0.5f;
constexpr float LabelGrowth = 0.39999998f;
constexpr float LabelFullSizeScore = 1000.0f;

int ScoreForCreating(EffectType effect)
{
    // An effect that is not listed scores 0, and AddScore then adds nothing and shows no label.
    switch (effect) {
    case EffectType::HyperColor: return 500;
    case EffectType::NineCells: return 350;
    case EffectType::Horizontal:
    case EffectType::Vertical:
    case EffectType::Butterfly: return 250;
    default: return 0;
    }
}

int ScoreForHitting(PropType prop)
{
    constexpr std::pair<PropType, int> Scores[] = {
        {PropType::AnyImmobilizing, 500}, {PropType::AnyFlower, 250}, {PropType::ColorFrame, 500},
        {PropType::AnyBarrier, 200},      {PropType::AnyBlock, 100},
    };
    // The first mask that fits wins, so the order of the table matters: a prop that is both a
    // flower and a barrier scores 250, not 200.
    for (const auto& [mask, score] : Scores) {
        if (HasAny(prop, mask))
            return score;
    }
    return 0;
}

void LogScoreOutsideCascade(const GameContext& context, std::string_view what, DebugErrorCode code)
{
    DebugExt::LogError(fmt::format("Adding score for {} while not in a cascade, gameContext.IsAnythingInProgress:{}",
                                   what, context.IsAnythingInProgress() ? "True" : "False"),
                       code);
}

} // namespace

CascadeTracker::CascadeTracker(GameContext& gameContext)
    : gameContext(gameContext)
{
}

int CascadeTracker::ScoreCoeff() const
{
    // The division drops the remainder: 0 to 7 items give a factor of 1, 8 to 11 give 2, and from
    // 60 items on it stays at 15.
    return std::clamp(itemsDestroyedInCascade / ItemsPerCoeffStep, 1, MaxScoreCoeff);
}

void CascadeTracker::SetNoMatchItemDestroyed(Point)
{
    if (!isInCascade) {
        DebugExt::LogWarning("Item with no match behavior should not be destroyed when there is no active cascade",
                             DebugErrorCode::NotInCascadeDestroyNoMatch);
    }
    // Once something has fallen or dropped in, the flag is no longer raised. DispenserModel reads
    // it to hold back new no-match items.
    if (!cascadesHappened)
        noMatchItemDestroyed = true;
}

void CascadeTracker::BeginCascade(bool multipleSafe)
{
    // A running cascade keeps its counts and its time; a second call never restarts it.
    if (isInCascade) {
        if (!multipleSafe) {
            DebugExt::LogWarning("Can't begin a cascade, while already in a cascade",
                                 DebugErrorCode::CascadeBeginInCascade);
        }
        return;
    }

    itemsDestroyedInCascade = 0;
    secondsInCascade = 0;
    isInCascade = true;
    cascadesHappened = false;
    // The flag is cleared as it is read, so one left over from before is reported once and does
    // not carry into this cascade.
    if (std::exchange(noMatchItemDestroyed, false)) {
        DebugExt::LogWarning("No match item destroyed flag is set at the beginning of a cascade",
                             DebugErrorCode::CascadeNoMatchNotReset);
    }
}

void CascadeTracker::UpdateInCascade(float deltaTime)
{
    secondsInCascade += deltaTime;
    // With delayed respawn, only causal activity keeps the cascade open; otherwise anything in
    // progress does.
    if (gameContext.DelayItemRespawn() ? gameContext.IsAnythingCausalInProgress() : gameContext.IsAnythingInProgress())
        return;
    // The time stays readable until the next BeginCascade. The total and pre-cascade counts are
    // not reset here either, as they run on across cascades.
    isInCascade = false;
    noMatchItemDestroyed = false;
    cascadesHappened = false;
    itemsDestroyedInCascade = 0;
}

void CascadeTracker::OnCollapseItems()
{
    if (!isInCascade)
        DebugExt::LogWarning("Items collapsed without a cascade", DebugErrorCode::NotInCascadeCollapse);
    cascadesHappened = true;
}

void CascadeTracker::OnCreateItems()
{
    if (!isInCascade)
        DebugExt::LogWarning("Items created without a cascade", DebugErrorCode::NotInCascadeCreate);
    cascadesHappened = true;
}

void CascadeTracker::AddScoreForItems(engine::Vec2 position, int count)
{
    if (count == 0)
        return;
    if (!isInCascade)
        LogScoreOutsideCascade(gameContext, "items", DebugErrorCode::CascadeScoreNotInCascade);

    // The count goes up before AddScore reads the factor, so these items raise their own worth:
    // with 6 already destroyed, 3 more make 9, the factor is 2, and the score is 3 * 50 * 2 = 300.
    itemsDestroyedInCascade += count;
    totalItemsDestroyed += count;
    if (!cascadesHappened)
        preCascadeItemsDestroyed += count;
    AddScore(position, count * Constants::ScorePerItem);
}

void CascadeTracker::AddScoreForCreateEffect(engine::Vec2 position, EffectType effectType)
{
    if (!isInCascade)
        LogScoreOutsideCascade(gameContext, "effect", DebugErrorCode::CascadeScoreNotInCascadeEffect);
    AddScore(position, ScoreForCreating(effectType));
}

void CascadeTracker::AddScoreForProp(engine::Vec2 position, PropType propType)
{
    if (!isInCascade)
        LogScoreOutsideCascade(gameContext, "prop", DebugErrorCode::CascadeScoreNotInCascadeProp);
    AddScore(position, ScoreForHitting(propType));
}

void CascadeTracker::AddScore(engine::Vec2 position, int baseScore)
{
    if (baseScore == 0)
        return;
    const int score = baseScore * ScoreCoeff();
    gameContext.CurrentGame().Score += score;
    DisplayScore(position, score);
}

void CascadeTracker::DisplayScore(engine::Vec2 position, int score)
{
    // The vertical drift alternates between a full item size one way and half an item the other,
    // so two labels in a row at one spot come apart.
    const engine::Vec2 drift{(Rnd::Value(RndType::Aesthetic) - 0.5f) * Constants::ItemSize,
                             scoreVisualAlteration ? -Constants::HalfItemSize : Constants::ItemSize};
    // A score of 500 gives a scale of 0.5 + 0.4 * 0.5 = 0.7; from 1000 points on it stays at about
    // 0.9.
    const float scale = LabelMinScale + LabelGrowth * engine::Clamp01(static_cast<float>(score) / LabelFullSizeScore);
    gameContext.Pools().ScoreLabelPool->SafeActivateForTransform(
        StringPool::GetScoreNumber(score), LabelColor, position, position + drift, engine::Vec2{scale}, LabelTime);
    scoreVisualAlteration = !scoreVisualAlteration;
}

} // namespace thicket
