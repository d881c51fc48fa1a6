#pragma once

#include "screens/GameState.h"

#include <memory>

// The two screens of the bottles puzzle. No menu leads here: `thicket --bottles` does.
namespace thicket::bottles {

class BottleInputController;
class FieldModel;

// Sets the fixed puzzle up, and hands it to the play screen in its first frame.
class BottleStartState final : public GameState {
public:
    BottleStartState();
    ~BottleStartState() override;

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;

private:
    std::unique_ptr<FieldModel> fieldModel;
    std::unique_ptr<BottleInputController> inputController;
};

// Runs the puzzle until the back key leads to the title screen, and takes it down on the way out.
class BottlePlayState final : public GameState {
public:
    BottlePlayState(std::unique_ptr<BottleInputController> input, std::unique_ptr<FieldModel> model);
    ~BottlePlayState() override;

    void Update(float deltaTime) override;
    void OnBack() override;
    void Destroy() override;

    const FieldModel& Model() const { return *fieldModel; }

private:
    std::unique_ptr<FieldModel> fieldModel;
    std::unique_ptr<BottleInputController> inputController;
};

} // namespace thicket::bottles
