#pragma once

#include "engine/scene/Component.h"
#include "platform/services/local/LocalServices.h"

#include <optional>
#include <vector>

namespace thicket {

// Runs the local stand-ins for the outside services, and shows their dialogs: the test store's sheet, the stand-in
// video, the consent form and the review. With real services it would simply be left out of the scene.
class LocalServicesHost final : public engine::Component {
public:
    void Read(engine::Fields& fields) override;
    void Awake() override;
    void EarlyUpdate(float) override;
    void LateUpdate(float) override;

private:
    // A panel, with the buttons that answer yes and no.
    struct Dialog {
        engine::SceneObject* Panel = nullptr;
        std::vector<engine::Button*> Accept;
        std::vector<engine::Button*> Dismiss;

        void Read(engine::Fields& fields);
    };

    Dialog& DialogFor(platform::Step step);
    void Open(const platform::Decisions::Question& question);
    void Close();
    void Answer(platform::Outcome outcome);
    void AdvanceVideo(float deltaTime);

    platform::StoreSettings Store;
    std::string AnalyticsPrivacyLink;
    Dialog Purchase, Video, Consent, Review;
    engine::Text* TextProduct = nullptr;
    engine::Text* TextPrice = nullptr;
    float VideoSeconds = 0;
    engine::Slider* VideoProgress = nullptr;
    engine::Text* TextCountdown = nullptr;
    engine::SceneObject* VideoPlaying = nullptr;
    engine::SceneObject* VideoFinished = nullptr;

    std::optional<platform::LocalServices> services;
    Dialog* openDialog = nullptr;
    float videoSecondsLeft = 0;
};

} // namespace thicket
