#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"

#include <string_view>
#include <vector>

namespace thicket {

struct TutorialDescriptor;
struct TutorialStep;

// The widgets of the overlay that shows a tutorial step.
class TutorialMenuBinding {
public:
    engine::SceneObject* InGameTutorialRoot = nullptr;
    std::vector<engine::SceneObject*> InterfaceMask; // left, right, top, bottom
    std::vector<engine::Image*> InterfaceMaskImages;

    engine::SceneObject* TopRoot = nullptr;
    engine::Text* TextTop = nullptr;
    engine::Image* ImageTop = nullptr;
    engine::SceneObject* FillerAfterText = nullptr;

    // Live pictures of the specials, filmed by the effect camera.
    engine::RawImage* ImageButterflyTop = nullptr;
    std::vector<engine::RawImage*> ImagesVertical;
    std::vector<engine::RawImage*> ImagesHorizontal;
    std::vector<engine::RawImage*> ImagesExplosion;
    engine::RawImage* ImageHypercolor = nullptr;
    engine::Color EffectCameraColor{0.0f, 0.0f, 0.0f, 0.0f};

    engine::SceneObject* BottomRoot = nullptr;
    engine::Text* TextBottom = nullptr;
    engine::Image* ImageBottom = nullptr;

    engine::SceneObject* FullBlockRoot = nullptr;
    engine::Button* FullBlockButton = nullptr;
    engine::SceneObject* ArrowToObjectives = nullptr;
    engine::Image* ImageObjectivesHighlight = nullptr;
    engine::SceneObject* ArrowToBooster = nullptr;

    void Read(engine::Fields& fields);

    // A step leaves the key of a message blank to hide it.
    static bool HasMessage(std::string_view key);

    void HideAll(bool hideRoot);
    void SetupInterface(const TutorialDescriptor& descriptor, const TutorialStep& step);
    // Lays the masks out again for the step once the screen has changed size: they hang from different edges of the
    // overlay, which move apart as the screen's shape changes, and the board does not scale with the overlay.
    void KeepMasksFitted(const TutorialStep& step);

private:
    void SetupObjectivesPointer(bool shown);
    void SetupMasks(const TutorialStep& step);
    void SetupSpecialImage(const TutorialStep& step);

    // The screen's size when the masks were last laid out.
    engine::Vec2 maskedScreenSize{0};
};

} // namespace thicket
