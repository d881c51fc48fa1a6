#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The points at which a local service can go more than one way.
enum class Step { CoreStart, StoreStart, Purchase, Video, ConsentUpdate, ConsentForm, ReviewRequest, ReviewDialog };

// Accept and Dismiss are a dialog's yes and no: buy and cancel, watch and close, allow and refuse.
enum class Outcome { Accept, Dismiss, Fail, Decline, Defer, NoFill, Exempt };

// Where the local services get their outcomes from: a script, or failing that the player, through a dialog.
class Decisions {
public:
    struct Question {
        Step At = Step::Purchase;
        // For a purchase.
        std::string ProductId, PriceText;
        std::function<void(Outcome)> Answer;
    };

    // Where nobody may be watching, the consent form would only stand in the way of whatever is being tested. It then
    // stays unanswered and unseen until it is scripted, or asked for with "consent ask".
    bool ShowsConsentForm = false;

    // Queues an outcome, such as ("ads", "reward"). Throws std::invalid_argument for an unknown one.
    void Script(std::string_view service, std::string_view outcome);
    // Uses up the step's next scripted outcome, if it is this one. Any thread may ask.
    bool IsScripted(Step step, Outcome outcome);
    bool HasScript(Step step);

    void Ask(Question question);
    // Gives the open questions their scripted answers.
    void Update();
    // The question whose dialog should be up; null when there is none.
    const Question* Shown() const;
    void AnswerShown(Outcome outcome);

private:
    using Questions = std::list<Question>;

    std::optional<Outcome> TakeScripted(Step step);
    Questions::const_iterator FindShown() const;
    Questions::iterator Settle(Questions::const_iterator question, Outcome outcome);

    std::mutex scriptLock;
    std::map<Step, std::deque<Outcome>> script;
    Questions open;
};

} // namespace platform
