#pragma once

#include "common/DebugExt.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/services/local/LocalServices.h"
#include "screens/GameState.h"
#include "shell/Application.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace thicket {

// The real game with its local services, on a data folder that outlasts restarts.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture();
    ~ServicesFixture() override;
    void TearDown() override;

    // Kills the game, if it runs, and loads it again. The services have not been started yet.
    void Launch();
    // Launches, gives the driver commands first, and runs to the title screen and through the consent flow.
    void Start(std::string_view commands = "service consent allow");
    // Driver commands, separated by semicolons. Throws when one fails.
    void Drive(std::string_view commands);
    void Step(int frames = 1);
    void OpenMap();
    // Shows the screen over the map, to which `BackToMap` leads.
    void OpenOverMap(GameStatePtr screen);
    static GameStatePtr BackToMap();
    static void SetLives(int lives);

    static platform::LocalServices& Local() { return platform::LocalServices::Current(); }
    static MainModel& Main() { return MainModel::Instance(); }
    static MapMenuBinding& Menu() { return Main().Menu->MapMenu; }
    static PlayerData& Player() { return Persistence::Player(); }
    static std::string Screen() { return Main().State()->ClassName(); }
    static bool IsShown(const engine::Component* widget);
    static bool IsShown(std::string_view reference);
    // The collected events with their parameters.
    static std::vector<std::string> Events();
    // The error codes logged since the last call, each as often as it was logged, from the lowest.
    std::vector<int> NewCodes();
    std::string Log() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace thicket
