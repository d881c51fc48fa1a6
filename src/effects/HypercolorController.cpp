/*
 * Runs a bomb as two state machines, body and projectiles, that share the controller's members and
 * poll each other. The projectile side starts when the body reports HasRespawned, and the body
 * shrinks once ProjectilesLaunched turns true. A switch builds the next state through the context
 * and replaces the pointer in the controller. Both final states raise statesCompleted, and at two
 * Cleanup returns the particle system and calls Ready on the grid.
 */
#include "effects/HypercolorController.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "effects/HypercolorProjectileController.h"
#include "effects/Shuffle.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"

namespace thicket {

// The body: it appears, waits for the board to come to rest, grows, spins while the projectiles leave, and shrinks.

class HypercolorController::BodyState {
public:
    // Each state starts its own clock at 0 and takes the rotation that the body has at that
    // moment, so a switch does not make the body jump.
    explicit BodyState(HypercolorController& controller)
        : controller(controller)
        , body(*controller.mainParticleSystem)
        , startRotation(body.Transform().LocalRotation())
    {
    }
    virtual ~BodyState() = default;

    virtual void Update(float deltaTime) = 0;
    virtual bool HasRespawned() const { return true; }

protected:
    static constexpr float RotationSpeed = 480;
    // DespawnBodyState clamps its progress to 1 and compares with >, so a limit of 1 would never
    // be passed.
    static constexpr float AlmostDone = 0.999f;

    template <class Next>
    void SwitchTo()
    {
        // Next is constructed before the pointer changes. The old state is still inside its Update
        // here, and nothing in this method deletes it.
        controller.bodyState = &controller.context.Make<Next>(controller);
    }

    void Spin(float deltaTime)
    {
        elapsedTime += deltaTime;
        body.Transform().SetLocalRotation(startRotation + elapsedTime * RotationSpeed);
    }

    // From the template's own size at 0 to full size at 1.
    void Grow(float share)
    {
        const auto systems = body.Systems();
        // DefaultScale shares its index with Systems. A system with a default of 0.2 is at 0.6
        // when the share is 0.5.
        for (std::size_t i = 0; i < systems.size(); ++i)
            systems[i]->Object().SetLocalScale(engine::Lerp(body.DefaultScale()[i], engine::Vec2{1}, share));
    }

    HypercolorController& controller;
    IUnmanagedPoolItem& body;
    float elapsedTime = 0;

private:
    float startRotation;
};

class HypercolorController::ProjState {
public:
    explicit ProjState(HypercolorController& controller)
        : controller(controller)
    {
    }
    virtual ~ProjState() = default;

    virtual void Update(float deltaTime) = 0;
    virtual bool ProjectilesLaunched() const { return false; }

protected:
    template <class Next>
    void SwitchTo()
    {
        controller.projState = &controller.context.Make<Next>(controller);
    }

    HypercolorController& controller;
};

class HypercolorController::FinalBodyState final : public BodyState {
public:
    explicit FinalBodyState(HypercolorController& controller)
        : BodyState(controller)
    {
        // Counted in the constructor, so only once, while Update may run for many frames until the
        // projectile side has ended too.
        ++controller.statesCompleted;
    }

    void Update(float) override { controller.CleanupIfCompleted(); }
};

class HypercolorController::DespawnBodyState final : public BodyState {
public:
    using BodyState::BodyState;

    void Update(float deltaTime) override
    {
        Spin(deltaTime);
        const float progress = engine::Clamp01(elapsedTime / DespawnTime);
        // The body has grown to about 1 by now, so the shrink starts without a visible step; after
        // 0.375 s each system is at half size.
        for (engine::ParticleSystem* system : body.Systems())
            system->Object().SetLocalScale(1 - progress);
        if (progress > AlmostDone)
            SwitchTo<FinalBodyState>();
    }

private:
    static constexpr float DespawnTime = 0.75f;
};

class HypercolorController::WaitForProjectilesBodyState final : public BodyState {
public:
    using BodyState::BodyState;

    void Update(float deltaTime) override
    {
        Spin(deltaTime);
        // Asks whether the last projectile has left, not whether it has landed, so the body can
        // shrink while projectiles are still in flight.
        if (controller.projState->ProjectilesLaunched())
            SwitchTo<DespawnBodyState>();
    }
};

class HypercolorController::GrowBodyState final : public BodyState {
public:
    using BodyState::BodyState;

    void Update(float deltaTime) override
    {
        Spin(deltaTime);
        // The second half of the growth: the share is 0.5 at the start, 0.75 after 0.375 s and 1
        // after 0.75 s.
        Grow(elapsedTime / FinalGrowUpTime * 0.5f + 0.5f);
        if (elapsedTime / FinalGrowUpTime > AlmostDone)
            SwitchTo<WaitForProjectilesBodyState>();
    }

private:
    static constexpr float FinalGrowUpTime = 0.75f;
};

// Lets falling items land first, so that the bomb can take them too.
class HypercolorController::WaitForRespawnBodyState final : public BodyState {
public:
    using BodyState::BodyState;

    bool HasRespawned() const override { return false; }

    void Update(float deltaTime) override
    {
        waitTime += deltaTime;
        // After 2 seconds the wait ends even if the context still asks for a delay.
        const bool mustWait = controller.context.ShouldDelaySuperEffect() && waitTime < MaxWaitTime;
        // A frame that must wait sets the count back to 2, so it takes two calm frames in a row, 2
        // to 1 to 0, to go on.
        noMovingFrames = mustWait ? QuietFramesNeeded : noMovingFrames - 1;
        if (noMovingFrames <= 0)
            SwitchTo<GrowBodyState>();
    }

private:
    static constexpr float MaxWaitTime = 2;
    static constexpr int QuietFramesNeeded = 2;

    float waitTime = 0;
    int noMovingFrames = QuietFramesNeeded;
};

class HypercolorController::RespawnBodyState final : public BodyState {
public:
    explicit RespawnBodyState(HypercolorController& controller)
        : BodyState(controller)
    {
        controller.poolContainer.PlaySound(controller.context.GameStyle().HyperEffectSound);
    }

    bool HasRespawned() const override { return false; }

    void Update(float deltaTime) override
    {
        Spin(deltaTime);
        // The first half of the growth: a share of 0.25 after 0.125 s, and 0.5 after 0.25 s.
        Grow(elapsedTime / HalfGrowUpTime * 0.5f);
        if (elapsedTime >= HalfGrowUpTime)
            SwitchTo<WaitForRespawnBodyState>();
    }

private:
    static constexpr float HalfGrowUpTime = 0.25f;
};

// The projectiles: they wait for the body, leave one after another, and score together when the last has ended.

class HypercolorController::FinalProjState final : public ProjState {
public:
    explicit FinalProjState(HypercolorController& controller)
        : ProjState(controller)
    {
        ++controller.statesCompleted;
        // Finished projectiles stay in the list, so its size is the number launched; with nothing
        // selected it is 0.
        controller.context.CascadeTracker.AddScoreForItems(GridModel::WorldPos(controller.targetPoint),
                                                           static_cast<int>(controller.projectiles.size()));
        controller.CanReleaseParentItem = true;
    }

    // Must be true here too: with nothing selected the machine comes straight from
    // LaunchProjectilesState, and the body would otherwise spin forever.
    bool ProjectilesLaunched() const override { return true; }
    void Update(float) override { controller.CleanupIfCompleted(); }
};

class HypercolorController::WaitForProjectilesState final : public ProjState {
public:
    using ProjState::ProjState;

    bool ProjectilesLaunched() const override { return true; }

    void Update(float deltaTime) override
    {
        controller.UpdateProjectiles(deltaTime);
        if (std::ranges::all_of(controller.projectiles, &HypercolorProjectileController::IsReady))
            SwitchTo<FinalProjState>();
    }
};

class HypercolorController::LaunchProjectilesState final : public ProjState {
public:
    // Targets are chosen in the constructor, in the same frame in which the body stops waiting, so
    // the selection fits the board as it stands then.
    explicit LaunchProjectilesState(HypercolorController& controller)
        : ProjState(controller)
    {
        if (EffectImplementation::ClearsHalfOfField(controller.effectType))
            CaptureHalfOfField();
        else
            CaptureColor();
    }

    void Update(float deltaTime) override
    {
        if (selectedItems.empty()) {
            SwitchTo<FinalProjState>();
            return;
        }
        controller.UpdateProjectiles(deltaTime);
        respawnTime += deltaTime;
        // A long frame launches several. With 0.025 s in hand at the start, a first frame of 0.06
        // s gives 0.085 s: three launches, and 0.01 s is carried over.
        while (respawnTime >= ProjectileRespawnTime) {
            respawnTime -= ProjectileRespawnTime;
            Launch(*selectedItems[itemIndex++]);
            // Tested after every launch, so that the loop cannot index past the end when time is
            // left over.
            if (itemIndex == selectedItems.size()) {
                SwitchTo<WaitForProjectilesState>();
                return;
            }
        }
    }

private:
    static constexpr float ProjectileRespawnTime = 0.025f;

    void CaptureHalfOfField()
    {
        controller.targetGroupId = ItemController::NoGroup;
        EffectImplementation::SetupClearFieldList(&controller, selectedItems, controller.context,
                                                  controller.effectType);
    }

    void CaptureColor()
    {
        controller.targetGroupId =
            EffectImplementation::GetTargetGroupId(controller.gridModel, controller.targetGroupId);
        const Point spared = controller.destroyItemAtTargetPoint ? Point::Invalid : controller.targetPoint;
        EffectImplementation::SetupHyperColorList(&controller, selectedItems, controller.context, spared.X, spared.Y,
                                                  controller.targetGroupId);
        // Only the order of launch changes; the set of targets is fixed by now. A half-field clear
        // keeps the order of its list.
        Shuffle(selectedItems, RndType::Hypercolor);
    }

    void Launch(ItemController& item)
    {
        GameContext& context = controller.context;
        controller.projectiles.push_back(&context.Make<HypercolorProjectileController>(
            controller.effectType, controller.targetPoint, context, item, barrierBuffer, controller.currency));
    }

    std::vector<ItemController*> selectedItems;
    // Each projectile holds a reference to this set and uses it on landing, which can be after the
    // switch to WaitForProjectilesState. This state object must therefore outlive the projectiles,
    // not just its own turn.
    EffectImplementation::BarrierSet barrierBuffer;
    std::size_t itemIndex = 0;
    float respawnTime = ProjectileRespawnTime; // the first one leaves at once
};

class HypercolorController::WaitForRespawnProjState final : public ProjState {
public:
    using ProjState::ProjState;

    void Update(float) override
    {
        if (controller.bodyState->HasRespawned())
            SwitchTo<LaunchProjectilesState>();
    }
};

// The initialiser of mainParticleSystem uses poolContainer, which must stay declared before it in
// the class.
HypercolorController::HypercolorController(EffectType effectType, GameContext& context, GridModel& gridModel,
                                           int targetGroupId, Point targetPoint, bool destroyItemAtTargetPoint,
                                           bool currency)
    : effectType(effectType)
    , targetGroupId(targetGroupId)
    , targetPoint(targetPoint)
    , destroyItemAtTargetPoint(destroyItemAtTargetPoint)
    , context(context)
    , gridModel(gridModel)
    , currency(currency)
    , poolContainer(context.Pools())
    , mainParticleSystem(&poolContainer.MapMagicPools.at(EffectType::HyperColor)->GetOrCreateUnmanaged())
{
    // Balanced by Ready in Cleanup. Each projectile adds a Busy of its own.
    gridModel.Busy();
    mainParticleSystem->Activate(GridModel::WorldPos(targetPoint));
    projState = &context.Make<WaitForRespawnProjState>(*this);
    bodyState = &context.Make<RespawnBodyState>(*this);
}

void HypercolorController::Update(float deltaTime)
{
    // The body goes first, so that the projectile side sees its change of state in the same frame,
    // before the board can move again.
    if (bodyState)
        bodyState->Update(deltaTime);
    // Read only now, because the body's update may have called Cleanup and set this pointer to
    // null.
    if (projState)
        projState->Update(deltaTime);
}

void HypercolorController::Cleanup()
{
    if (IsReady)
        return;
    // Projectiles still in flight are ended here and give back their own Busy; those that have
    // finished ignore the call.
    for (HypercolorProjectileController* projectile : projectiles)
        projectile->Cleanup();
    gridModel.UpdateList.Remove(*this);
    poolContainer.MapMagicPools.at(EffectType::HyperColor)->Release(*mainParticleSystem);
    bodyState = nullptr;
    projState = nullptr;
    gridModel.Ready();
    IsReady = true;
}

void HypercolorController::UpdateProjectiles(float deltaTime)
{
    for (HypercolorProjectileController* projectile : projectiles)
        projectile->Update(deltaTime);
}

void HypercolorController::CleanupIfCompleted()
{
    // One for the body and one for the projectiles. The machine that ends first keeps asking each
    // frame until the other has ended.
    constexpr int MachineCount = 2;
    if (statesCompleted == MachineCount)
        Cleanup();
}

} // namespace thicket
