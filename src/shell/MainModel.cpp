/*
 * Holds the scene's root object and passes each frame, the back key and the end of the game to the
 * current screen. Awake relies on the fields that Read filled: it publishes the instance, loads
 * the campaign and hides the menus and boards, and Start then enters the first start-up state.
 * From there the screens replace each other through SetState, so a call into a screen may change
 * the current state before it returns.
 */
#include "shell/MainModel.h"

#include "board/PoolContainer.h"
#include "board/level/GameMapModel.h"
#include "board/level/TutorialDescriptor.h"
#include "board/style/ItemSetup.h"
#include "bottles/BottleSetup.h"
#include "common/Arena.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "effects/pools/LabelPool.h"
#include "effects/pools/ParticleSystemPool.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"
#include "screens/map/MapGameState.h"
#include "screens/menu/MainMenuState.h"
#include "services/ITwitter.h"
#include "shell/MenuBinding.h"
#include "shell/Sounds.h"
#include "shell/StartUpStates.h"

#include <stdexcept>

#include <fmt/format.h>

namespace thicket {

REGISTER_COMPONENT(MainModel);

namespace {

constexpr int TargetFrameRate = 60;

// Set by the first Awake and cleared by the destructor of that same object, so a duplicate that
// goes away leaves it alone.
MainModel* instance = nullptr;

} // namespace

// These three exist from construction on because Read fills Menu and Awake loads Map.
MainModel::MainModel()
    : Map(std::make_unique<GameMapModel>())
    , Menu(std::make_unique<MenuBinding>())
    , Views(std::make_unique<Arena>())
{
}

MainModel::~MainModel()
{
    // The screen goes first, while Instance() and the members still work, so that its destructor
    // can still reach them.
    state.reset();
    if (instance == this)
        instance = nullptr;
}

MainModel& MainModel::Instance()
{
    // There is no null check: call it only between Awake and the destructor.
    return *instance;
}

void MainModel::SetState(GameStatePtr newState)
{
    GenericState::SwitchState(state, std::move(newState));
}

bool MainModel::IsInterruptAllowed() const
{
    // With no screen yet, the answer is no.
    return state && state->IsInterruptAllowed();
}

bool MainModel::IsMainMenuState() const
{
    // A cast of a null pointer gives null, so this is false before the first state too.
    return dynamic_cast<const MainMenuState*>(state.get()) != nullptr;
}

bool MainModel::IsMapGameState() const
{
    return dynamic_cast<const MapGameState*>(state.get()) != nullptr;
}

engine::Vec2 MainModel::SafeAreaTopAnchor()
{
    constexpr float DeepNotch = -100;
    constexpr float WideScreen = 0.79f;
    const engine::Vec2 screen = engine::Screen::Size();
    const float offset = engine::Screen::SafeArea().Max.y - screen.y;
    // The offset is zero or negative when the safe area ends at or below the top edge. On a 1080 x
    // 2340 screen with a safe top of 2220 it is -120, deeper than -100, and is halved to -60; a
    // safe top of 2280 gives -60, which is kept whole. From an aspect of 0.79 on, it is halved
    // whatever its depth.
    return {0, offset < DeepNotch || screen.x / screen.y >= WideScreen ? offset * 0.5f : offset};
}

void MainModel::OnApplicationQuit()
{
    // The victory sequence hands over to the win screen, the win screen to the leaving of the level. The bound only
    // guards against two screens that would hand over to each other for ever.
    constexpr int MaxScreensOnQuit = 16;
    for (int screen = 0; screen < MaxScreensOnQuit && state; ++screen) {
        // The copy keeps the screen alive while it replaces itself, and shows afterwards whether
        // it did. An unchanged state means that nothing more is handed over.
        const GameStatePtr held = state;
        held->OnApplicationQuit();
        if (state == held)
            return;
    }
}

void MainModel::OnTwitterAuthCallback(const std::string& url)
{
    // Twitter is created in Awake, so no answer may be passed on before that.
    Twitter->AuthCallback(url);
}

void MainModel::OnTwitterAuthCancel(const std::string&)
{
    Twitter->AuthCancel();
}

void MainModel::HideBoards()
{
    PlayField->SetActive(false);
    PlayFieldBottles->SetActive(false);
    FlyingObjectivesRoot->SetActive(false);
}

void MainModel::Read(engine::Fields& fields)
{
    READ_FIELD(fields, ItemSetup);
    READ_FIELD(fields, Sounds);

    READ_FIELD(fields, MainCamera);
    READ_FIELD(fields, InterfaceCamera);
    READ_FIELD(fields, BackgroundCamera);
    READ_FIELD(fields, Background);
    READ_FIELD(fields, Backgrounds);
    READ_FIELD(fields, WorldWidth);
    READ_FIELD(fields, BackgroundWidth);
    READ_FIELD(fields, BackgroundHeight);
    // Awake picks a random entry, which takes at least one.
    if (Backgrounds.empty())
        fields.Fail("Backgrounds is empty");

    READ_FIELD(fields, EventSystem);
    Menu->Read(fields);

    READ_FIELD(fields, PlayField);
    READ_FIELD(fields, Selection);
    READ_FIELD(fields, SelectionColor);
    READ_FIELD(fields, FlyingObjectivesRoot);

    READ_FIELD(fields, PlayFieldBottles);
    READ_FIELD(fields, SelectionBottles);
    READ_FIELD(fields, SelectionColorBottles);
    READ_FIELD(fields, BottleSetup);

    READ_FIELD(fields, ItemWipePool);
    READ_FIELD(fields, ScoreLabelPool);
    READ_FIELD(fields, FlyingObjectivesPool);
    READ_FIELD(fields, ObjectiveHighlightPool);
}

void MainModel::Awake()
{
    // A second instance returns before it loads or changes anything shared, and the first one
    // stays in charge.
    if (instance) {
        DebugExt::LogError("Duplicate MainModel instance", DebugErrorCode::Ignore);
        Object().Destroy();
        return;
    }

    const engine::Rect safe = engine::Screen::SafeArea();
    DebugExt::Log(fmt::format("Safe area: ({}, {}, {} x {}); screen height: {}", safe.Min.x, safe.Min.y, safe.Width(),
                              safe.Height(), engine::Screen::Height()));
    // Published before the campaign loads, so code called from here on can use Instance().
    instance = this;
    LoadCampaign();

    Menu->HideAll();
    Menu->GameMenu.HideAllBoosterEffects();
    HideBoards();
    engine::Engine::Current().SetTargetFrameRate(TargetFrameRate);
    Twitter = std::make_unique<TwitterAndroidWeb>();
    engine::Engine::Current().SetRunInBackground(true);
    Background->Sprite = Backgrounds[Rnd::Index(static_cast<int>(Backgrounds.size()), RndType::Aesthetic)];
}

void MainModel::LoadCampaign()
{
    Tutorials = LoadTutorials();
    for (const TutorialDescriptor& tutorial : Tutorials) {
        // The map points into the Tutorials vector. Adding to or replacing that vector later would
        // leave these pointers dangling.
        if (!MapTutorials.emplace(tutorial.Id, &tutorial).second)
            throw std::invalid_argument("Duplicate tutorial id: " + tutorial.Id);
    }
    Map->Load(*ItemSetup);
}

void MainModel::Start()
{
    SetState(std::make_shared<PrepareToInitializeState>());
}

// Each call works on a copy of the pointer: a screen that switches to the next must live until its call returns.
void MainModel::Update(float deltaTime)
{
    if (const GameStatePtr screen = state)
        screen->Update(deltaTime);
    // The state is read afresh: if Update has just switched screens, the back key of this frame
    // goes to the new one.
    if (const GameStatePtr screen = state; screen && engine::Input::Current().WasPressed(engine::Key::Escape))
        screen->OnBack();
    DebugExt::ReportCodes();
}

void MainModel::LateUpdate(float deltaTime)
{
    if (const GameStatePtr screen = state)
        screen->LateUpdate(deltaTime);
}

} // namespace thicket
