/*
 * Carries the puzzle from set-up to teardown. The start state shows the bottles' play field,
 * builds the field model and an input controller that works on it, and in its first update moves
 * both into a new play state. That state steps them in each update and goes to the main menu on
 * back. Ownership travels with the pointers, so whichever state holds the model is the one that
 * takes the field down.
 */
#include "bottles/BottleStates.h"

#include "bottles/FieldModel.h"
#include "bottles/input/BottleInputController.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/menu/MainMenuState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket::bottles {

BottleStartState::BottleStartState() = default;
BottleStartState::~BottleStartState() = default;

void BottleStartState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    main.Menu->HideAll();
    main.SelectionBottles->SetActive(false);
    main.PlayField->SetActive(false);
    main.PlayFieldBottles->SetActive(true);
    main.Background->SetEnabled(true);

    fieldModel = std::make_unique<FieldModel>(FixedPuzzle());
    fieldModel->CreateBottles();
    fieldModel->CreateViews();
    // The controller keeps a reference to the model, so the model has to be built first.
    inputController = std::make_unique<BottleInputController>(main.EventSystem, *fieldModel);
    inputController->ResetAllInputStates();
}

void BottleStartState::Update(float)
{
    // Both pointers are already empty when SetState runs, so a later Destroy of this state finds
    // no model and leaves the bottles to the play state.
    MainModel::Instance().SetState(
        std::make_shared<BottlePlayState>(std::move(inputController), std::move(fieldModel)));
}

void BottleStartState::Destroy()
{
    // Still here only when the screen is left before its first frame.
    if (fieldModel)
        fieldModel->Destroy();
}

BottlePlayState::BottlePlayState(std::unique_ptr<BottleInputController> input, std::unique_ptr<FieldModel> model)
    : fieldModel(std::move(model))
    , inputController(std::move(input))
{
}

BottlePlayState::~BottlePlayState() = default;

void BottlePlayState::Update(float deltaTime)
{
    fieldModel->Update(deltaTime);
    inputController->Update(deltaTime);
}

void BottlePlayState::OnBack()
{
    MainModel::Instance().SetState(std::make_shared<MainMenuState>());
}

void BottlePlayState::Destroy()
{
    fieldModel->Destroy();
    MainModel::Instance().PlayFieldBottles->SetActive(false);
}

} // namespace thicket::bottles
