#pragma once

#include "common/ArrayStack.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace thicket {

class AdSupport;
class AnimatedSpritePool;
class Arena;
class DynamicPropView;
class GameState;
class GameMapModel;
class InAppSupport;
class ItemSetup;
class ItemView;
class ITwitter;
class LabelPool;
class MenuBinding;
class ParticleSystemPool;
class PoolContainer;
class Sounds;
class StaticPropView;
struct TutorialDescriptor;

namespace bottles {
class BottleSetup;
}

using GameStatePtr = std::shared_ptr<GameState>;

// The root of the scene, through which everything else is reached. It holds the one current screen and hands it the
// engine's frames and the back key.
class MainModel final : public engine::Component {
public:
    MainModel();
    ~MainModel() override;

    static MainModel& Instance();

    void SetState(GameStatePtr newState);
    // Null until the scene starts.
    const GameStatePtr& State() const { return state; }
    bool IsInterruptAllowed() const;
    bool IsMainMenuState() const;
    bool IsMapGameState() const;

    // How far a panel at the top of the screen must move to clear the notch.
    static engine::Vec2 SafeAreaTopAnchor();

    // Hides the board, the bottles and the flying objective icons.
    void HideBoards();

    // The game is ending, with no frame to come: the current screen, and those it hands over to, give what the player
    // is still owed and save it.
    void OnApplicationQuit();

    void OnTwitterAuthCallback(const std::string& url);
    void OnTwitterAuthCancel(const std::string& obj);

    void Read(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;

    // Designer data
    thicket::ItemSetup* ItemSetup = nullptr;
    std::unique_ptr<GameMapModel> Map;
    thicket::Sounds* Sounds = nullptr;
    std::vector<TutorialDescriptor> Tutorials;
    std::map<std::string, const TutorialDescriptor*, std::less<>> MapTutorials;

    // Cameras and the picture behind everything
    engine::Camera* MainCamera = nullptr;
    engine::Camera* InterfaceCamera = nullptr;
    engine::Camera* BackgroundCamera = nullptr;
    engine::SpriteRenderer* Background = nullptr;
    std::vector<const engine::Sprite*> Backgrounds;
    float WorldWidth = 0;
    float BackgroundWidth = 0, BackgroundHeight = 0;
    float FullScreenEffectHeight = 0;
    float ScreenWidth = 0, ScreenHeight = 0;

    // Widgets
    engine::EventSystem* EventSystem = nullptr;
    std::unique_ptr<MenuBinding> Menu;

    // The board
    engine::SceneObject* PlayField = nullptr;
    engine::SceneObject* Selection = nullptr;
    engine::ParticleSystem* SelectionColor = nullptr;
    engine::SceneObject* FlyingObjectivesRoot = nullptr;
    std::vector<engine::SceneObject*> Slots;

    // The bottles puzzle
    engine::SceneObject* PlayFieldBottles = nullptr;
    engine::SceneObject* SelectionBottles = nullptr;
    engine::ParticleSystem* SelectionColorBottles = nullptr;
    bottles::BottleSetup* BottleSetup = nullptr;
    std::vector<engine::SceneObject*> BottleSlots;
    // Start-up ends there instead of on the title screen.
    bool StartsWithBottles = false;

    // Pools. The arena owns the views, whether they are in their pools or on the board.
    ParticleSystemPool* ItemWipePool = nullptr;
    LabelPool* ScoreLabelPool = nullptr;
    AnimatedSpritePool* FlyingObjectivesPool = nullptr;
    AnimatedSpritePool* ObjectiveHighlightPool = nullptr;
    std::unique_ptr<PoolContainer> Pools;
    std::unique_ptr<Arena> Views;
    ArrayStack<ItemView*> ItemPool;
    ArrayStack<StaticPropView*> StaticPropPool;
    ArrayStack<DynamicPropView*> DynamicPropPool;

    // Services
    thicket::AdSupport* AdSupport = nullptr;
    thicket::InAppSupport* InAppSupport = nullptr;
    std::unique_ptr<ITwitter> Twitter;

private:
    void LoadCampaign();

    GameStatePtr state;
};

} // namespace thicket
