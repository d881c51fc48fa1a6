/*
 * Takes a won level from the banner to the win screen through a chain of states, each of which
 * shows the next when its own work is done. The banner stage leads to the wait for the board, that
 * to the making of specials, then come the explosions and a short delay. From the wait onwards the
 * choice to skip is handed on through the constructors. The board is updated in every stage here
 * but the delay.
 */
#include "screens/victory/PreWinGameState.h"

#include "board/CascadeTracker.h"
#include "board/Constants.h"
#include "board/DispenserModel.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/StringPool.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "items/ItemController.h"
#include "items/states/DestroyStates.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/victory/PreWinCreateEffectsGameState.h"
#include "screens/victory/WinGameState.h"
#include "shell/MainModel.h"

#include <vector>

namespace thicket {

using namespace LevelScreens;

namespace {

constexpr float TimeBetweenExplosions = 0.25f;

// Kept from one firework to the next, so that launching one allocates nothing.
std::vector<engine::ParticleSystem*> ParticleSystemBuffer;

// Appends to the shared buffer, parent first and then children in order. LaunchFirework pairs the
// result with ParticleSystemEmission by index, so the order of objects in the scene decides how
// many particles each system emits. The caller clears the buffer first.
void CollectParticleSystems(const engine::SceneObject& object)
{
    if (auto* system = object.GetComponent<engine::ParticleSystem>())
        ParticleSystemBuffer.push_back(system);
    for (const engine::SceneObject* child : object.Children())
        CollectParticleSystems(*child);
}

// Leaves out specials that are busy or immobilized at the moment; a later pass looks at them
// again.
bool CanExplode(const ItemController& item)
{
    return item.Effect() != EffectType::None && !item.IsBusy() && item.Behavior() == ItemBehavior::Default
        && !item.IsImmobilized();
}

} // namespace

PreWinGameState::PreWinGameState(GameContextPtr context)
    : PreWinState(std::move(context))
{
}

void PreWinGameState::PostInitialize()
{
    HideAllMenus();
    GameMenuBinding& menu = GameMenu();
    menu.PanelGameTop->SetActive(true);
    InterfaceExt::RemoveAllListeners(menu.ButtonPause);
    menu.ButtonPause->SetObjectActive(false);
    menu.WindowBlocker->SetActive(true);

    GridModel& grid = context->Grid;
    // The board keeps updating through the sequence, so swaps are locked before the hint and the
    // selection are cleared.
    grid.ItemSwapLocked = true;
    context->ResetHint();
    context->Selection = Point::Invalid;
    MainModel::Instance().Selection->SetActive(false);

    // The banner's own animation fades it in.
    menu.PanelOverlay->SetActive(true);
    menu.LabelOverlayVictory->Color.A = 0;
    menu.LabelOverlayVictory->SetObjectActive(true);

    // With no fresh supply of specials, the sequence is sure to end.
    context->LimitSpecial(Constants::PreWinLimitEffects);
    for (const Point cell : grid.MapDispensers.Keys())
        grid.MapDispensers.At(cell)->Disable();
}

void PreWinGameState::Update(float deltaTime)
{
    context->Update(deltaTime, false);
    UpdateScore(deltaTime);

    timeElapsed += deltaTime;
    // A loop, because one long frame can pass several times: going from 0.4 to 0.8 seconds
    // launches the fireworks due at 0.5 and 0.75. The index never goes back, so each is launched
    // once. VictoryFireworks needs an entry for each of the five times.
    while (fireworkIndex < FireworkTime.size() && timeElapsed >= FireworkTime[fireworkIndex])
        LaunchFirework(*GameMenu().VictoryFireworks.at(fireworkIndex++));

    // The last firework is due at 2.5 seconds, which leaves it 0.75 before the stage ends.
    timeRemaining -= deltaTime;
    if (timeRemaining <= 0)
        Show<PreWinWaitAllGameState>(context);
}

void PreWinGameState::LaunchFirework(engine::SceneObject& group) const
{
    ParticleSystemBuffer.clear();
    CollectParticleSystems(group);
    // A group may hold at most three particle systems, one for each emission count; at() throws
    // beyond that.
    for (std::size_t i = 0; i < ParticleSystemBuffer.size(); ++i)
        ParticleSystemBuffer[i]->Emit(ParticleSystemEmission.at(i));
    context->Pools().PlaySound("Firework");
}

PreWinWaitAllGameState::PreWinWaitAllGameState(GameContextPtr context)
    : SkippablePreWinState(std::move(context), false)
{
}

bool PreWinWaitAllGameState::RunOneUpdate(float deltaTime)
{
    // While skipping, this ends the frame's steps as soon as the board is idle. Otherwise the
    // single step is taken even on an idle board.
    if (isSkippingEffects && !context->IsAnythingInProgress())
        return false;
    context->Update(deltaTime, false);
    return true;
}

void PreWinWaitAllGameState::Update(float deltaTime)
{
    // Counts frames, not steps: a skipping frame may run up to PreWinSkipUpdates steps. Frames
    // before the skip do not count.
    if (isSkippingEffects)
        ++countFinalUpdateLoops;
    RunSteps(deltaTime);
    UpdateScore(deltaTime);

    // Tested before the board itself, so that a board which never rests is left on the 1000th
    // skipping frame instead of holding up the win.
    if (countFinalUpdateLoops >= MaxSkippingFrames) {
        DebugExt::LogWarning("Reached maximum update count while skipping effects",
                             DebugErrorCode::PreWinWaitAllGameStateReachedMaxUpdates);
    } else if (context->IsAnythingInProgress()) {
        return;
    }
    Show<PreWinCreateEffectsGameState>(context, isSkippingEffects);
}

PreWinExplodeEffectsGameState::PreWinExplodeEffectsGameState(GameContextPtr context, bool isSkippingEffects)
    : SkippablePreWinState(std::move(context), isSkippingEffects)
{
}

void PreWinExplodeEffectsGameState::PostInitialize()
{
    SkippablePreWinState::PostInitialize();
    GameMenu().TextMoves->SetText(StringPool::GetSimpleNumber(0));
}

void PreWinExplodeEffectsGameState::Update(float deltaTime)
{
    RunSteps(deltaTime);
    UpdateScore(deltaTime);
}

bool PreWinExplodeEffectsGameState::RunOneUpdate(float deltaTime)
{
    context->Update(deltaTime, false);

    // Butterflies in flight do not hold the next explosion back.
    effectTime -= deltaTime;
    // The timer keeps falling while the board is busy, so a blast that has waited longer than its
    // 0.25 seconds goes off as soon as the board allows it.
    if (effectTime > 0 || !context->Grid.OnlyButterflyOrTriggerBusy())
        return true;
    // Restarted even when nothing explodes, which spaces the checks for the end by the same 0.25
    // seconds.
    effectTime = TimeBetweenExplosions;

    if (ExplodeNextSpecial()) {
        // A new blast can change the board, so the count towards the end starts again.
        finalWait = false;
        return true;
    }
    if (context->IsAnythingInProgress())
        return true;
    // The stage ends only on a second idle check in a row. The first sets the flag, and the second
    // comes 0.25 seconds later, about 15 steps at 60 a second.
    if (!finalWait) {
        finalWait = true;
        return true;
    }
    Show<PreWinDelayGameState>(context, isSkippingEffects);
    return false;
}

// Sets off the first fit special in grid order and answers whether there was one. The scan starts
// afresh on each call, so specials that appeared since the last blast are found too.
bool PreWinExplodeEffectsGameState::ExplodeNextSpecial()
{
    for (ItemController* item : context->Grid.Items) {
        if (!item || !CanExplode(*item))
            continue;
        context->CascadeTracker.BeginCascade(true);
        item->Enter<ItemCascadeDestroyState>(0.0f, false, false, 0);
        return true;
    }
    return false;
}

PreWinDelayGameState::PreWinDelayGameState(GameContextPtr context, bool isSkippingEffects)
    : PreWinState(std::move(context))
    , isSkippingEffects(isSkippingEffects)
{
}

void PreWinDelayGameState::PostInitialize()
{
    HideAllMenus();
}

// The board is no longer updated here, so the score cannot change; this is why IsScoreFinal
// answers true.
void PreWinDelayGameState::Update(float deltaTime)
{
    time -= deltaTime;
    if (time <= 0)
        Show<WinGameState>(context, isSkippingEffects);
}

} // namespace thicket
