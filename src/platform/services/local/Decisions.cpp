/*
 * Keeps two collections: a queue of scripted outcomes for each step, and a list of questions
 * waiting for an answer. Script fills the queues, which Update matches against the open questions,
 * while IsScripted takes from them directly, with no question asked. AnswerShown settles a
 * question without touching the script. The mutex covers the queues alone, so calls that use the
 * question list must not overlap.
 */
#include "platform/services/local/Decisions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {

namespace {

struct ScriptWord {
    std::string_view Service, Name;
    Step At;
    Outcome Means;
};

// The service is part of the key because words repeat: "fail" under "store" means a purchase,
// under "ads" a video.
constexpr auto ScriptWords = std::to_array<ScriptWord>({
    {"core", "fail", Step::CoreStart, Outcome::Fail},
    {"store", "offline", Step::StoreStart, Outcome::Fail},
    {"store", "buy", Step::Purchase, Outcome::Accept},
    {"store", "cancel", Step::Purchase, Outcome::Dismiss},
    {"store", "decline", Step::Purchase, Outcome::Decline},
    {"store", "defer", Step::Purchase, Outcome::Defer},
    {"store", "fail", Step::Purchase, Outcome::Fail},
    {"ads", "reward", Step::Video, Outcome::Accept},
    {"ads", "close", Step::Video, Outcome::Dismiss},
    {"ads", "fail", Step::Video, Outcome::Fail},
    {"ads", "none", Step::Video, Outcome::NoFill},
    {"consent", "offline", Step::ConsentUpdate, Outcome::Fail},
    {"consent", "allow", Step::ConsentForm, Outcome::Accept},
    {"consent", "refuse", Step::ConsentForm, Outcome::Dismiss},
    {"consent", "error", Step::ConsentForm, Outcome::Fail},
    {"consent", "exempt", Step::ConsentForm, Outcome::Exempt},
    {"review", "refuse", Step::ReviewRequest, Outcome::Fail},
    {"review", "done", Step::ReviewDialog, Outcome::Accept},
    {"review", "fail", Step::ReviewDialog, Outcome::Fail},
});

} // namespace

void Decisions::Script(std::string_view service, std::string_view outcome)
{
    // Not in the table, since it switches the form on and queues no outcome.
    if (service == "consent" && outcome == "ask") {
        ShowsConsentForm = true;
        return;
    }
    const auto word = std::ranges::find_if(
        ScriptWords, [&](const ScriptWord& known) { return known.Service == service && known.Name == outcome; });
    if (word == ScriptWords.end())
        throw std::invalid_argument(fmt::format("there is no service \"{}\" with an outcome \"{}\"", service, outcome));
    const std::scoped_lock lock{scriptLock};
    script[word->At].push_back(word->Means);
}

bool Decisions::IsScripted(Step step, Outcome outcome)
{
    const std::scoped_lock lock{scriptLock};
    std::deque<Outcome>& outcomes = script[step];
    // Only the front counts: with Accept and then Fail queued, asking for Fail gives false and
    // removes nothing until Accept has been taken.
    if (outcomes.empty() || outcomes.front() != outcome)
        return false;
    outcomes.pop_front();
    return true;
}

bool Decisions::HasScript(Step step)
{
    const std::scoped_lock lock{scriptLock};
    // Indexing adds an empty queue for a step not seen before, so even this look changes the map
    // and needs the lock.
    return !script[step].empty();
}

std::optional<Outcome> Decisions::TakeScripted(Step step)
{
    const std::scoped_lock lock{scriptLock};
    std::deque<Outcome>& outcomes = script[step];
    if (outcomes.empty())
        return std::nullopt;
    const Outcome next = outcomes.front();
    outcomes.pop_front();
    return next;
}

void Decisions::Ask(Question question)
{
    open.push_back(std::move(question));
}

void Decisions::Update()
{
    for (auto question = open.begin(); question != open.end();) {
        // The lock is released again before Settle runs the answer, so an answer may use the
        // script itself without a deadlock.
        const std::optional<Outcome> outcome = TakeScripted(question->At);
        question = outcome ? Settle(question, *outcome) : std::next(question);
    }
}

const Decisions::Question* Decisions::Shown() const
{
    const auto shown = FindShown();
    return shown == open.end() ? nullptr : &*shown;
}

void Decisions::AnswerShown(Outcome outcome)
{
    if (const auto shown = FindShown(); shown != open.end())
        Settle(shown, outcome);
}

Decisions::Questions::const_iterator Decisions::FindShown() const
{
    // The oldest question that may be seen wins. With a hidden consent form ahead of a video, the
    // video is found and the form stays open for Update.
    return std::ranges::find_if(
        open, [this](const Question& question) { return ShowsConsentForm || question.At != Step::ConsentForm; });
}

Decisions::Questions::iterator Decisions::Settle(Questions::const_iterator question, Outcome outcome)
{
    // Answered before it is erased: a question that the answer asks joins the end of the list,
    // where Update still reaches it in the same pass.
    question->Answer(outcome);
    return open.erase(question);
}

} // namespace platform
