/*
 * Takes the game from the loaded scene to its first real screen through a chain of states. The
 * first shows the loading panel briefly, fits the cameras and saves the user; the next enables the
 * cameras, and the third settles the language. The last builds views, slots and effect pools in
 * routines that run on MainModel across frames, and polls them until all are done. Each state
 * hands over by SetState, and the results are left in MainModel for the screens that follow.
 */
#include "shell/StartUpStates.h"

#include "board/Constants.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/ItemSetup.h"
#include "bottles/BottleSetup.h"
#include "bottles/BottleStates.h"
#include "bottles/FieldModel.h"
#include "common/Arena.h"
#include "common/DebugExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "effects/pools/ComplexEffectPool.h"
#include "effects/pools/LabelPool.h"
#include "effects/pools/ParticleSystemPool.h"
#include "effects/props/DynamicPropView.h"
#include "effects/props/StaticPropView.h"
#include "engine/Assets.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemView.h"
#include "platform/Device.h"
#include "screens/menu/MainMenuState.h"
#include "services/InAppSupport.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace thicket {

namespace {

constexpr float LoadingPanelSeconds = 0.1f;
constexpr auto LongestLanguageWait = std::chrono::milliseconds{500};
constexpr int ViewsPerFrame = 10;

void ShowOnlyLoadingPanel()
{
    // The panel is switched on last, so it shows whatever HideAll does to it.
    MenuBinding& menu = *MainModel::Instance().Menu;
    menu.HideAll();
    menu.MainMenu.PanelLoading->SetActive(true);
}

// A narrow screen shows exactly the world's width; a wider one shows a fixed height and more at the sides.
float MainCameraSize(float worldWidth, engine::Vec2 screen)
{
    // The result is half the visible height. For a world 10 wide, a 1080 x 1920 screen (aspect
    // 0.5625) gives 8.89, which shows a width of exactly 10. An aspect of 0.75 gives 10 / 1.1 =
    // 9.09, which shows a width of about 13.6.
    const float aspect = screen.x / screen.y;
    if (aspect <= 0.626f)
        return worldWidth * screen.y / screen.x * 0.5f;
    return worldWidth / (2 * (aspect <= 0.79f ? 0.55f : 0.525f));
}

void FitCameras(MainModel& main)
{
    const engine::Vec2 screen = engine::Screen::Size();
    // The smaller of the two sizes keeps the view inside the picture both ways. A 20 x 30 picture
    // on a 1000 x 2000 screen gives min(20, 15) = 15: the view is 30 high and 15 wide, with no
    // empty edge.
    main.BackgroundCamera->OrthographicSize =
        std::min(main.BackgroundWidth * screen.y / screen.x * 0.5f, main.BackgroundHeight * 0.5f);
    main.MainCamera->OrthographicSize = MainCameraSize(main.WorldWidth, screen);
    main.ScreenWidth = screen.x;
    main.ScreenHeight = screen.y;
    // The orthographic size is half the visible height, hence the doubling.
    main.FullScreenEffectHeight = 2 * main.MainCamera->OrthographicSize;
}

// The answer may come late or never, so its place is shared with whoever gives it.
std::string AskDeviceLanguage()
{
    struct Answer {
        std::optional<std::string> Lang;
        std::condition_variable Given;
    };
    const auto answer = std::make_shared<Answer>();
    // The callback holds its own share of the answer, so one that comes after the wait has ended
    // still writes to live memory.
    platform::Device::RequestLanguage([answer](std::string code) {
        const std::scoped_lock lock{Constants::Lock};
        answer->Lang = std::move(code);
        answer->Given.notify_one();
    });

    // Locked only after the request: a language source may answer within the call itself, and the
    // callback would then wait for ever on a mutex that this thread already holds.
    std::unique_lock lock{Constants::Lock};
    // The predicate is checked before waiting, so an answer that is already there is not missed,
    // and a spurious wake-up does not count as one.
    if (answer->Given.wait_for(lock, LongestLanguageWait, [&] { return answer->Lang.has_value(); }))
        return *answer->Lang;
    DebugExt::LogWarning("The device did not tell its language");
    return "en";
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix)
{
    // A text shorter than the prefix differs in length and does not match. Letters pass through
    // unsigned char because std::tolower is undefined for negative values.
    return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

// Fills a pool with inactive views. The pool holds plain pointers while the arena owns the views,
// and it is taken by reference, so it must outlive the routine.
template <class View>
engine::Routine BuildViews(ArrayStack<View*>& pool, const engine::Template* viewTemplate, int count)
{
    MainModel& main = MainModel::Instance();
    pool = ArrayStack<View*>(count);
    for (int made = 0; made < count; ++made) {
        // Waits before each batch: 25 views take three waits, before numbers 0, 10 and 20, which
        // spreads the cost over frames.
        if (made % ViewsPerFrame == 0)
            co_await engine::NextFrame{};
        engine::SceneObject& object = viewTemplate->Instantiate(main.PlayField);
        object.SetActive(false);
        pool.Push(&main.Views->Make<View>(object));
    }
}

engine::Routine BuildSlots()
{
    MainModel& main = MainModel::Instance();
    for (int y = 0; y < Constants::GridHeight; ++y) {
        co_await engine::NextFrame{};
        for (int x = 0; x < Constants::GridWidth; ++x) {
            engine::SceneObject& slot = main.ItemSetup->SlotTemplate->Instantiate(main.PlayField);
            slot.SetLocalPosition(GridModel::WorldPos(x, y));
            // Slots are stored row by row, so (x, y) lies at y * GridWidth + x; with a width of 8,
            // (2, 1) would be at 10.
            main.Slots.push_back(&slot);
        }
    }

    co_await engine::NextFrame{};
    for (int made = 0; made < bottles::FieldModel::PoolSlotCount; ++made) {
        engine::SceneObject& slot = main.ItemSetup->SlotTemplate->Instantiate(main.PlayFieldBottles);
        slot.SetLocalPosition(GridModel::WorldPos(0, 0));
        // These are spares for the bottles puzzle: all start hidden at the same place.
        slot.SetActive(false);
        main.BottleSlots.push_back(&slot);
    }
}

template <class Key, class Pool>
void Register(std::map<Key, IUnmanagedPool*>& pools, Key key, Pool& pool)
{
    // None marks a pool that does not belong in this map, so many pools may carry it. Any other
    // key must be unique within its map.
    if (key != Key::None && !pools.emplace(key, &pool).second)
        throw engine::AssetError(fmt::format("{}: another pool has the key {}", pool.Object().Path(), key));
}

} // namespace

void PrepareToInitializeState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    time = LoadingPanelSeconds;
    ShowOnlyLoadingPanel();
    if (const engine::RawImage* portrait = main.Menu->MainMenu.TextureSocialPortrait)
        portrait->SetObjectActive(false);
    if (const engine::Text* name = main.Menu->MainMenu.LabelSocialName)
        name->SetObjectActive(false);
    FitCameras(main);
    main.HideBoards();
    main.Menu->GameMenu.HideAllBoosterEffects();
}

void PrepareToInitializeState::Update(float deltaTime)
{
    time -= deltaTime;
    // The countdown gives the panel some frames on the screen. With frames of 0.04 seconds the
    // remainder goes 0.06, 0.02, -0.02, and the third one moves on.
    if (time > 0)
        return;

    MainModel& main = MainModel::Instance();
    main.InAppSupport = &main.Object().AddComponent<InAppSupport>();
    // A full disk must not hold the player on the loading panel: the list is written again at the next start.
    try {
        Persistence::SaveUser();
    } catch (const std::exception& error) {
        DebugExt::LogException(error);
    }
    main.SetState(std::make_shared<InitializeFacebookMobileState>());
}

void InitializeFacebookMobileState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    main.MainCamera->SetEnabled(true);
    main.InterfaceCamera->SetEnabled(true);
    ShowOnlyLoadingPanel();
    // Nothing here needs waiting for, so the state hands over during its own entry.
    main.SetState(std::make_shared<InitializeLanguageState>());
}

void InitializeLanguageState::Update(float)
{
    // This may hold the frame for up to half a second. Localization exists before the next state
    // starts to build.
    Localization::CreateInstance(SetupLanguage(AskDeviceLanguage()));
    MainModel::Instance().SetState(std::make_shared<InitializePoolsState>());
}

std::string InitializeLanguageState::SetupLanguage(std::string code)
{
    DebugExt::Log("Original locale: " + code);
    if (StartsWithIgnoringCase(code, "ru"))
        code = "ru";
    // The separator is required so that "est" is not taken for Spanish. "es_MX" becomes "es" and
    // ends as "Spanish", "ru-RU" ends as "Russian", and "de" falls through to "English".
    if (StartsWithIgnoringCase(code, "es-") || StartsWithIgnoringCase(code, "es_"))
        code = "es";
    DebugExt::Log("Processed locale: " + code);

    if (code == "ru")
        return "Russian";
    return code == "es" || code == "Español" || code == "Spanish" ? "Spanish" : "English";
}

// Registers each pool of one type under up to three keys and starts filling it. main.Pools must
// exist by then. These routines are not counted by Track; Update asks the pools themselves through
// effectPools.
template <class Pool>
void InitializePoolsState::StartEffectPools()
{
    MainModel& main = MainModel::Instance();
    for (Pool* pool : main.Object().GetComponentsInChildren<Pool>(false)) {
        Register(main.Pools->MapMagicPools, pool->EffectType, *pool);
        Register(main.Pools->MapEffectViewPools, pool->EffectViewType, *pool);
        Register(main.Pools->MapPropPools, pool->PropType, *pool);

        engine::SceneObject* parent = main.PlayField;
        // Decided at compile time, so the other pool types need no PreferredParent member.
        if constexpr (std::same_as<Pool, AnimatedSpritePool>)
            parent = pool->PreferredParent ? pool->PreferredParent : parent;
        main.StartRoutine(pool->Initialize(parent));
        effectPools.push_back(pool);
    }
}

void InitializePoolsState::PostInitialize()
{
    MainModel& main = MainModel::Instance();
    ShowOnlyLoadingPanel();
    main.HideBoards();
    main.Menu->GameMenu.HideAllBoosterEffects();

    const ItemSetup& setup = *main.ItemSetup;
    StartBuilding(BuildViews(main.ItemPool, setup.ItemTemplate, Constants::ItemPoolSize));
    StartBuilding(main.BottleSetup->Initialize());
    StartBuilding(main.BottleSetup->CarrierPool->Initialize(main.PlayFieldBottles));
    StartBuilding(BuildViews(main.StaticPropPool, setup.StaticPropTemplate, Constants::StaticPropPoolSize));
    StartBuilding(BuildViews(main.DynamicPropPool, setup.DynamicPropTemplate, Constants::DynamicPropPoolSize));

    // Must precede the StartEffectPools calls, which register into its maps.
    main.Pools = std::make_unique<PoolContainer>(*main.ItemWipePool, *main.ScoreLabelPool, *main.FlyingObjectivesPool,
                                                 *main.ObjectiveHighlightPool);
    // A pool that StartEffectPools finds again is listed twice, which makes no difference to the
    // readiness check.
    effectPools = {main.ItemWipePool, main.FlyingObjectivesPool, main.ObjectiveHighlightPool};
    StartEffectPools<AnimatedSpritePool>();
    StartEffectPools<ComplexEffectPool>();
    StartEffectPools<ParticleSystemPool>();

    StartBuilding(BuildSlots());
    StartBuilding(main.ScoreLabelPool->Initialize());
}

void InitializePoolsState::StartBuilding(engine::Routine building)
{
    MainModel::Instance().StartRoutine(Track(Self<InitializePoolsState>(), std::move(building)));
}

// Both parameters are taken by value, so the coroutine's frame owns them: the state lives at least
// as long as the routine that changes its counter.
engine::Routine InitializePoolsState::Track(std::shared_ptr<InitializePoolsState> self, engine::Routine building)
{
    ++self->unfinishedRoutines;
    // The count drops only after the inner routine has run to its end, which is what Update waits
    // for.
    co_await std::move(building);
    --self->unfinishedRoutines;
}

void InitializePoolsState::Update(float)
{
    // Both kinds of work must be over: the counted routines and the effect pools that report for
    // themselves.
    if (unfinishedRoutines > 0 || !std::ranges::all_of(effectPools, &IUnmanagedPool::IsReady))
        return;
    MainModel& main = MainModel::Instance();
    main.Menu->MapMenu.InitializeDynamicContent();
    // Read this late, the flag can still be set by Application after the scene has loaded.
    if (main.StartsWithBottles)
        main.SetState(std::make_shared<bottles::BottleStartState>());
    else
        main.SetState(std::make_shared<MainMenuState>());
}

} // namespace thicket
