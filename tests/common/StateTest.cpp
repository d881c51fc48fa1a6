/*
 * Checks the order of calls when one state replaces another, and how long states and bound screens
 * live. Owner's states write their calls into a shared journal along with the state that is
 * current at that moment, so one list shows both the order and the moment of the change. The later
 * tests use weak pointers to see that a handler keeps its screen alive while it runs, and no
 * longer than that.
 */
#include "common/InterfaceExt.h"
#include "screens/GameState.h"

#include <gmock/gmock.h>

#include <vector>

namespace thicket {
namespace {

using testing::ElementsAre;

// Writes each call into the journal, with the state that its owner holds at that moment.
struct Owner {
    struct State final : GenericState {
        State(Owner& owner, std::string name)
            : owner(owner)
            , name(std::move(name))
        {
        }

        void Initialize() override { Note("Initialize"); }
        void Destroy() override { Note("Destroy"); }
        void PostInitialize() override
        {
            // Switches before it writes its note, so the note shows that the call goes on in a
            // state that has already been replaced.
            if (Next)
                SwitchState(owner.Current, Next);
            Note("PostInitialize");
        }

        void Note(std::string_view call) const
        {
            owner.Journal.push_back(
                fmt::format("{}.{} in {}", name, call, owner.Current ? owner.Current->name : "none"));
        }

        // A reference, so the owner has to outlive its states.
        Owner& owner;
        std::string name;
        std::shared_ptr<State> Next;
    };

    std::shared_ptr<State> Make(const char* name) { return std::make_shared<State>(*this, name); }

    std::shared_ptr<State> Current;
    std::vector<std::string> Journal;
};

TEST(GenericState, TheNewStateIsCurrentThroughoutASwitch)
{
    Owner owner;
    GenericState::SwitchState(owner.Current, owner.Make("a"));
    GenericState::SwitchState(owner.Current, owner.Make("b"));
    GenericState::ReturnToState(owner.Current, owner.Make("c"));
    GenericState::SwitchState(owner.Current, nullptr);
    // The pointer changes first, then the new state is initialized, the old one destroyed and the
    // new one post-initialized. ReturnToState only destroys the old one, so c has no Initialize,
    // and with nullptr the last Destroy sees no current state.
    EXPECT_THAT(owner.Journal,
                ElementsAre("a.Initialize in a", "a.PostInitialize in a", "b.Initialize in b", "a.Destroy in b",
                            "b.PostInitialize in b", "b.Destroy in c", "c.Destroy in none"));
}

TEST(GenericState, AStateThatPassesStraightOnLivesToFinishItsCall)
{
    Owner owner;
    auto passing = owner.Make("a");
    passing->Next = owner.Make("b");
    const std::weak_ptr<Owner::State> watched = passing;
    // Moved, so that the test holds no pointer of its own. From here on, just the switch and the
    // owner can keep the state alive.
    GenericState::SwitchState(owner.Current, std::move(passing));
    EXPECT_THAT(owner.Journal,
                ElementsAre("a.Initialize in a", "b.Initialize in b", "a.Destroy in b", "b.PostInitialize in b",
                            "a.PostInitialize in b"));
    // Kept until its call had ended, but not beyond the switch.
    EXPECT_TRUE(watched.expired());
}

// A screen whose handler takes itself off the widget, which drops the last pointer to the screen.
class UnbindingState final : public GameState {
public:
    void Bind(engine::Event<>& click, std::string& result)
    {
        // Forty characters are more than common string types store inside themselves, so the
        // argument has memory of its own that goes when the binding does.
        InterfaceExt::SafeOnClick(click, Handler(&UnbindingState::OnClicked, &click, &result, std::string(40, 'x')));
    }

private:
    void OnClicked(engine::Event<>* click, std::string* result, const std::string& argument)
    {
        // The listeners go first, and the name and the argument are read after that, so both must
        // outlast the removal of the handler that is running.
        click->RemoveAllListeners();
        *result = ClassName() + ' ' + argument;
    }
};

TEST(GameState, AHandlerHoldsItsScreenUntilItIsUnbound)
{
    engine::Event<> click;
    std::string result;
    auto screen = std::make_shared<UnbindingState>();
    screen->Bind(click, result);
    // Leaves the binding as the screen's only owner.
    const std::weak_ptr<GameState> watched = std::exchange(screen, nullptr);
    ASSERT_FALSE(watched.expired());

    click.Invoke();
    EXPECT_EQ(result, "UnbindingState " + std::string(40, 'x'));
    EXPECT_TRUE(watched.expired());
}

TEST(InterfaceExt, ABindingReplacesAllBeforeItAndAGetterWithoutAnObjectSkipsTheHandler)
{
    engine::Event<> click;
    click.AddListener([] { FAIL() << "the scene's listener was kept"; });
    InterfaceExt::SafeOnClick(click, [] { FAIL() << "the first binding was kept"; });

    int total = 0;
    int* target = nullptr;
    const auto add = [](int& sum, int amount) { sum += amount; };
    // The getter is asked at each click, not at the binding. The first click finds null and skips
    // add, the second finds total and adds 5.
    InterfaceExt::SafeOnClick(click, InterfaceExt::GetObjectDelegate<int>{[&] { return target; }}, add, 5);
    click.Invoke();
    target = &total;
    click.Invoke();
    EXPECT_EQ(total, 5);
}

} // namespace
} // namespace thicket
