/*
 * Dresses the tutorial overlay for one step: texts, pictures, pointers and the masks that darken
 * what lies around the lit part of the board. SetupInterface does the whole job when a step is
 * shown, and KeepMasksFitted repeats the mask part whenever the screen's size differs from the one
 * that SetupMasks stored. Fading is left to the tutorial states, which colour these widgets frame
 * by frame. The effect camera used for special pictures belongs to the map menu and is shared with
 * the shops.
 */
#include "screens/tutorial/TutorialMenuBinding.h"

#include "board/Constants.h"
#include "board/level/TutorialDescriptor.h"
#include "common/Localization.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket {

namespace {

constexpr engine::Vec2 ObjectivesArrowPosition{-155, -155};
constexpr float ExpandedMargin = 0.5f; // in cells

void ShowPicture(engine::Image& image, const engine::Sprite* sprite)
{
    image.SetObjectActive(sprite != nullptr);
    image.Sprite = sprite;
}

void ShowAll(const std::vector<engine::RawImage*>& images, bool shown)
{
    for (engine::RawImage* image : images)
        image->SetObjectActive(shown);
}

void SetAnchoredY(engine::SceneObject& object, float y)
{
    object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}

} // namespace

void TutorialMenuBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, InGameTutorialRoot);
    READ_FIELD(fields, InterfaceMask);
    READ_FIELD(fields, InterfaceMaskImages);

    READ_FIELD(fields, TopRoot);
    READ_FIELD(fields, TextTop);
    READ_FIELD(fields, ImageTop);
    READ_FIELD(fields, FillerAfterText);

    READ_FIELD(fields, ImageButterflyTop);
    READ_FIELD(fields, ImagesVertical);
    READ_FIELD(fields, ImagesHorizontal);
    READ_FIELD(fields, ImagesExplosion);
    READ_FIELD(fields, ImageHypercolor);
    READ_FIELD(fields, EffectCameraColor);

    READ_FIELD(fields, BottomRoot);
    READ_FIELD(fields, TextBottom);
    READ_FIELD(fields, ImageBottom);

    READ_FIELD(fields, FullBlockRoot);
    READ_FIELD(fields, FullBlockButton);
    READ_FIELD(fields, ArrowToObjectives);
    READ_FIELD(fields, ImageObjectivesHighlight);
    READ_FIELD(fields, ArrowToBooster);
}

bool TutorialMenuBinding::HasMessage(std::string_view key)
{
    // An empty key and one of nothing but white space both give npos here, so both count as blank.
    return key.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// With hideRoot false the root stays active, so that masks and messages can still fade out, while
// the tap catcher and the pointers vanish at once.
void TutorialMenuBinding::HideAll(bool hideRoot)
{
    if (hideRoot)
        InGameTutorialRoot->SetActive(false);
    FullBlockRoot->SetActive(false);
    ArrowToObjectives->SetActive(false);
    ImageObjectivesHighlight->SetObjectActive(false);
}

void TutorialMenuBinding::SetupInterface(const TutorialDescriptor&, const TutorialStep& step)
{
    InGameTutorialRoot->SetActive(true);
    FullBlockRoot->SetActive(step.FullBlock);
    SetupObjectivesPointer(step.ShowArrowToObjectives);
    SetupMasks(step);

    TopRoot->SetActive(HasMessage(step.TopMesssageKey));
    TextTop->SetText(Localization::Get(step.TopMesssageKey));
    ShowPicture(*ImageTop, step.TopImage);
    SetupSpecialImage(step);
    FillerAfterText->SetActive(step.TopImage || step.SpecialImage != TutorialSpecialImage::None);

    // Unlike TopRoot, BottomRoot is not switched here: the waiting state keeps it hidden until its
    // delay has run out.
    TextBottom->SetText(Localization::Get(step.BottomMessageKey));
    ShowPicture(*ImageBottom, step.BottomImage);
}

void TutorialMenuBinding::SetupObjectivesPointer(bool shown)
{
    ArrowToObjectives->SetAnchoredPosition(ObjectivesArrowPosition + MainModel::SafeAreaTopAnchor());
    ArrowToObjectives->SetActive(shown);
    ImageObjectivesHighlight->SetObjectActive(shown);
    // Active but transparent: the waiting state's pulse gives it its opacity.
    ImageObjectivesHighlight->Color = engine::Color::White(0);
}

void TutorialMenuBinding::KeepMasksFitted(const TutorialStep& step)
{
    if (engine::Screen::Size() != maskedScreenSize)
        SetupMasks(step);
}

void TutorialMenuBinding::SetupMasks(const TutorialStep& step)
{
    maskedScreenSize = engine::Screen::Size();
    const engine::SceneObject& topMask = *InterfaceMask.at(GameMenuBinding::MaskTop);
    const engine::SceneObject& bottomMask = *InterfaceMask.at(GameMenuBinding::MaskBottom);

    // Fits the masks around the whole board first, since the messages need the board's edges even
    // when the step lights a smaller part.
    GameMenuBinding::AdjustOverlays(*InGameTutorialRoot, InterfaceMask, 0, Constants::GridWidth - 1, 0,
                                    Constants::GridHeight - 1, 0);
    const float boardTop = topMask.OffsetMin().y;
    const float boardBottom = bottomMask.OffsetMax().y;

    // Four zeros mean that the step names no area, and the masks stay around the whole board.
    // Taken as cells, they would light just column 0 of row 0.
    if (step.HideLeft != 0 || step.HideRight != 0 || step.HideTop != 0 || step.HideBottom != 0) {
        GameMenuBinding::AdjustOverlays(*InGameTutorialRoot, InterfaceMask, step.HideLeft, step.HideRight, step.HideTop,
                                        step.HideBottom, step.ExpandHide ? ExpandedMargin : 0);
    }

    // The messages hang from the inner edges of the masks; this puts them back beside the board.
    SetAnchoredY(*TopRoot, boardTop - topMask.OffsetMin().y);
    // Cancels the distance that the mask's edge has moved since the board was measured. If that
    // edge lay at 200 and the step's area brings it to 500, the message gets 200 - 500 = -300 and
    // is back at 200.
    SetAnchoredY(*BottomRoot, boardBottom - bottomMask.OffsetMax().y);
}

void TutorialMenuBinding::SetupSpecialImage(const TutorialStep& step)
{
    using enum TutorialSpecialImage;
    MapMenuBinding& mapMenu = MainModel::Instance().Menu->MapMenu;
    mapMenu.EffectRenderRoot->SetActive(step.SpecialImage != None);
    // Set again for each step, because the shops give the same camera a background of their own.
    mapMenu.EffectRenderCamera->BackgroundColor = EffectCameraColor;

    ImageButterflyTop->SetObjectActive(step.SpecialImage == Butterfly);
    ShowAll(ImagesVertical, step.SpecialImage == Vertical);
    ShowAll(ImagesHorizontal, step.SpecialImage == Horizontal);
    ShowAll(ImagesExplosion, step.SpecialImage == Explosion);
    ImageHypercolor->SetObjectActive(step.SpecialImage == Hypercolor);
}

} // namespace thicket
