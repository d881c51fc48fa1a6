#pragma once

#include "common/GenericState.h"
#include "effects/props/StaticPropController.h"

namespace thicket {

class GridModel;

class StaticPropController::State : public GenericState {
public:
    explicit State(StaticPropController& controller);

    virtual bool IsReady() const = 0;
    virtual bool IsReadyToExplode() const { return IsReady(); }
    virtual bool IsDestroyPending() const { return false; }

protected:
    StaticPropController& controller;
    GameContext& context;
};

// A state that keeps the board busy, and the prop on the update list, for as long as it lasts.
class BusyPropState : public StaticPropController::State {
public:
    using State::State;

    void Initialize() override;
    void PostInitialize() override;
    void Destroy() override;
    bool IsReady() const override { return false; }
};

// Fades the prop in. The obstacles that matches break can be hit again meanwhile.
class StaticPropController::RespawnState final : public BusyPropState {
public:
    RespawnState(StaticPropController& controller, float respawnTime, std::optional<float> previousRotation,
                 bool activateFlower);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsReadyToExplode() const override;

private:
    void SetColor(engine::Color color);

    float totalRespawnTime;
    float respawnTime;
    bool activateFlower;
    engine::Color targetColor;
    float rotation = 0;
};

// A prop at rest. A block or ice that lies under something else is dimmed, and needs frames until it lies bare.
class StaticPropController::IdleState final : public State {
public:
    explicit IdleState(StaticPropController& controller, engine::Color targetColor = {});

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    bool IsReady() const override { return true; }

private:
    int CountCovers() const;

    engine::Color targetColor;
    bool isUpdating = false;
};

// A prop that has been hit, waiting for the blast to reach it.
class StaticPropController::DelayedExplodeState final : public BusyPropState {
public:
    DelayedExplodeState(StaticPropController& controller, float delay);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    bool IsDestroyPending() const override { return true; }

private:
    float delay;
};

// Keeps the board busy, and its cascade looking, for two frames. It puts itself on the update list.
class StaticPropController::FinalDelayState final : public IUpdateItem {
public:
    FinalDelayState(GameContext& gameContext, int x, int y);

    void Update(float deltaTime) override;
    void Cleanup() override;

    const int X;
    const int Y;

private:
    GridModel& gridModel;
    bool destroyed = false;
    int frames = 2;
};

} // namespace thicket
