#pragma once

#include "engine/Routine.h"
#include "screens/GameState.h"

#include <string>
#include <vector>

// The four steps between the scene's start and the title screen, in order. The loading panel stays up throughout.
namespace thicket {

class IUnmanagedPool;

// Fits the cameras to the screen, gives the loading panel a moment to show, and starts the store.
class PrepareToInitializeState final : public GameState {
public:
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    float time = 0;
};

// Switches the cameras on.
class InitializeFacebookMobileState final : public GameState {
public:
    void PostInitialize() override;
};

// Asks the device for its language and loads the texts.
class InitializeLanguageState final : public GameState {
public:
    void Update(float deltaTime) override;

    // The name of the texts that serve a language code.
    static std::string SetupLanguage(std::string code);
};

// Fills every pool, a slice in each frame.
class InitializePoolsState final : public GameState {
public:
    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    template <class Pool>
    void StartEffectPools();
    void StartBuilding(engine::Routine building);
    static engine::Routine Track(std::shared_ptr<InitializePoolsState> self, engine::Routine building);

    std::vector<const IUnmanagedPool*> effectPools;
    int unfinishedRoutines = 0;
};

} // namespace thicket
