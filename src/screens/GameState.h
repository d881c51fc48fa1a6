#pragma once

#include "common/GenericState.h"
#include "engine/Forward.h"

#include <concepts>
#include <functional>
#include <memory>

namespace thicket {

class GameContext;
class GameState;
using GameStatePtr = std::shared_ptr<GameState>;

// The base of every screen. Screens are always made with std::make_shared, and each is shown once.
class GameState : public GenericState, public std::enable_shared_from_this<GameState> {
public:
    virtual void OnBack() {}
    virtual bool ResetEnvironment() { return false; }
    virtual bool RollbackEnvironment() { return false; }
    virtual bool IsAnythingInProgress() const { return false; }
    virtual bool IsAnythingCausalInProgress() const { return false; }
    // The level that this screen is playing, if any.
    virtual GameContext* GetGameContext() const { return nullptr; }
    virtual bool IsPreWinState() const { return false; }
    // Whether something from outside, such as the consent form, may be shown over this screen.
    virtual bool IsInterruptAllowed() const { return false; }
    virtual void ResetAllInputStates() {}
    // The game is ending, with no frame to come: the window was closed, or the game was told to stop. A screen gives
    // the player at once what they would have had from it by playing on. It may do so by moving on to the screen that
    // gives the rest, which is then asked in turn; a screen that stays has nothing more to give.
    virtual void OnApplicationQuit() {}

    static void PlayButtonSound();

protected:
    // The guard of every handler that leaves the screen, so that a double tap makes one transition:
    //     if (!AcceptClick()) return;
    // It accepts only the first click, and plays the button sound for it unless told not to (keys are often silent).
    [[nodiscard]] bool AcceptClick(bool withSound = true);

    // The guard of a handler that stays on the screen, such as a toggle's: it leaves ignoreEvents as it is.
    [[nodiscard]] bool AcceptClickAndStay(bool withSound = true) const;

    // A switch of the player's, such as sound or music, turned on a screen that stays: under the guard of
    // AcceptClickAndStay the setting takes its new value and is saved at once. False when the click was not taken; the
    // caller shows the switch anew when it was.
    [[nodiscard]] bool ChangeSwitch(bool& setting, bool value) const;
    [[nodiscard]] bool FlipSwitch(bool& setting) const { return ChangeSwitch(setting, !setting); }
    // The same without the guard, for a switch that stays live after the screen has been left.
    static void SaveSwitch(bool& setting, bool value);

    // Shows the one of a switch's two icons that fits.
    static void ShowSwitch(engine::Image& iconOn, engine::Image& iconOff, bool isOn);

    // A member function as a callback that keeps this screen alive. The bound arguments come first, then the caller's:
    //     InterfaceExt::SafeOnClick(menu.ButtonBuy, Handler(&ShopState::OnBuyClicked, item, price));
    template <class State, class Method, class... Bound>
    auto Handler(Method State::*method, Bound... bound)
    {
        return [ self = Self<State>(), method, bound... ]<class... Args>(Args && ... args)
            requires std::invocable<Method State::*, State&, Bound..., Args...>
        {
            // The call may rebind the widget, which destroys this closure: work on copies.
            const auto held = self;
            std::invoke(decltype(method)(method), *held, Bound(bound)..., std::forward<Args>(args)...);
        };
    }

    // This screen as a shared pointer of its own type, for routines and lambdas. Not available in a constructor.
    template <class State>
    std::shared_ptr<State> Self()
    {
        return std::static_pointer_cast<State>(shared_from_this());
    }

    bool ignoreEvents = false;
};

} // namespace thicket
