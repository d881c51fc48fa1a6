/*
 * Matches the dialog on screen to the question that the local services are asking. LateUpdate ends
 * their frame, then opens or closes a panel to suit; a button or Escape goes through Answer, which
 * closes the panel and hands the outcome back. Read must come before Awake, which builds the
 * services from the fields it filled. The shared state is openDialog: while it is null, answers
 * are ignored and keys are left to the game.
 */
#include "services/LocalServicesHost.h"

#include "common/Localization.h"
#include "common/StringPool.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "screens/GameState.h"
#include "screens/shop/RealMoneyShopState.h"
#include "services/ServiceSettings.h"

#include <cmath>

namespace thicket {

REGISTER_COMPONENT(LocalServicesHost);

using platform::Outcome;
using platform::Step;

namespace {

// Names a product by its gold. A bundle whose only item is 500 gold bars uses "Store Gold Format"
// with 500; with other items beside the gold it uses "Store Bundle Format" with the same 500. The
// id must be one that MapBundle knows.
std::string ProductName(const std::string& productId)
{
    const RealMoneyShopBundle& bundle = *RealMoneyShopState::MapBundle().At(productId);
    const GenericShopItem* gold = bundle.Find(BoosterType::GoldBars);
    if (!gold)
        return Localization::Get("Shop Pig Title");
    return Localization::Format(bundle.Items.size() == 1 ? "Store Gold Format" : "Store Bundle Format", gold->Amount);
}

} // namespace

void LocalServicesHost::Dialog::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Panel);
    READ_FIELD(fields, Accept);
    READ_FIELD(fields, Dismiss);
}

void LocalServicesHost::Read(engine::Fields& fields)
{
    // Fills the one shared ServiceSettings, which the ads, review and sign-in code read as well.
    fields.Required("Settings", ServiceSettings::Current());
    READ_FIELD(fields, Store);
    READ_FIELD(fields, AnalyticsPrivacyLink);
    READ_FIELD(fields, Purchase);
    READ_FIELD(fields, Video);
    READ_FIELD(fields, Consent);
    READ_FIELD(fields, Review);
    READ_FIELD(fields, TextProduct);
    READ_FIELD(fields, TextPrice);
    READ_FIELD(fields, VideoSeconds);
    READ_FIELD(fields, VideoProgress);
    READ_FIELD(fields, TextCountdown);
    READ_FIELD(fields, VideoPlaying);
    READ_FIELD(fields, VideoFinished);
}

void LocalServicesHost::Awake()
{
    services.emplace(platform::Device::DataFolder() / platform::LocalServices::FolderName, Store, AnalyticsPrivacyLink);
    if (!engine::Engine::Current().IsHeadless()) {
        services->Worker.RunFreely();
        services->Decisions.ShowsConsentForm = true;
    }

    const auto bind = [this](const std::vector<engine::Button*>& buttons, Outcome outcome) {
        for (engine::Button* button : buttons) {
            button->Clicked.AddListener([this, outcome] {
                GameState::PlayButtonSound();
                Answer(outcome);
            });
        }
    };
    for (const Dialog* dialog : {&Purchase, &Video, &Consent, &Review}) {
        bind(dialog->Accept, Outcome::Accept);
        bind(dialog->Dismiss, Outcome::Dismiss);
    }
}

void LocalServicesHost::EarlyUpdate(float)
{
    if (!openDialog)
        return;
    // The keys belong to the dialog, not to the screen under it. Consent takes a deliberate answer.
    engine::Input& input = engine::Input::Current();
    if (input.WasPressed(engine::Key::Escape) && openDialog != &Consent)
        Answer(Outcome::Dismiss);
    input.ConsumeKeys();
}

void LocalServicesHost::LateUpdate(float)
{
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    services->EndFrame(deltaTime);

    const platform::Decisions::Question* question = services->Decisions.Shown();
    // Answer leaves openDialog null, so a following question of the same kind still opens afresh,
    // with its own texts and a full countdown. While the same question stays open, the panel is
    // left alone.
    if (openDialog != (question ? &DialogFor(question->At) : nullptr)) {
        Close();
        if (question)
            Open(*question);
    }
    if (openDialog == &Video)
        AdvanceVideo(deltaTime);
}

LocalServicesHost::Dialog& LocalServicesHost::DialogFor(Step step)
{
    switch (step) {
    case Step::Purchase: return Purchase;
    case Step::Video: return Video;
    case Step::ConsentForm: return Consent;
    default: return Review;
    }
}

void LocalServicesHost::Open(const platform::Decisions::Question& question)
{
    openDialog = &DialogFor(question.At);
    openDialog->Panel->SetActive(true);
    videoSecondsLeft = VideoSeconds;
    if (question.At == Step::Purchase) {
        TextProduct->SetText(ProductName(question.ProductId));
        TextPrice->SetText(question.PriceText);
    }
}

void LocalServicesHost::Close()
{
    if (const Dialog* dialog = std::exchange(openDialog, nullptr))
        dialog->Panel->SetActive(false);
}

void LocalServicesHost::Answer(Outcome outcome)
{
    if (!openDialog)
        return;
    // A video that has run to its end is rewarded however it is closed.
    if (openDialog == &Video && videoSecondsLeft <= 0)
        outcome = Outcome::Accept;
    // Closing comes first: openDialog is null by the time the services hear the answer, so a
    // second click does nothing until LateUpdate opens the next dialog.
    Close();
    services->Decisions.AnswerShown(outcome);
}

// With VideoSeconds at 5 and 3.2 seconds left, the bar stands at 0.36 and the countdown reads 4.
// Rounding up keeps 0 for the very end, when Answer begins to count a dismissal as accepted.
void LocalServicesHost::AdvanceVideo(float deltaTime)
{
    videoSecondsLeft = std::max(0.0f, videoSecondsLeft - deltaTime);
    VideoProgress->SetValue(1 - videoSecondsLeft / VideoSeconds);
    TextCountdown->SetText(StringPool::GetSimpleNumber(static_cast<int>(std::ceil(videoSecondsLeft))));
    VideoPlaying->SetActive(videoSecondsLeft > 0);
    VideoFinished->SetActive(videoSecondsLeft <= 0);
}

} // namespace thicket
