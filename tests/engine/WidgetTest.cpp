/*
 * Drives the showcase scene as a user would, with presses, moves, lifts and wheel turns, and
 * checks clicks, scrolling, text layout and drawn pixels. Input is only queued up by the helpers;
 * Step is what lets the widgets act on it. Every button adds its name to one shared string, so a
 * test sees which were clicked, in what order and how often.
 */
#include "engine/EngineFixture.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <set>

namespace engine {
namespace {

class WidgetTest : public EngineFixture {
protected:
    void SetUp() override
    {
        LoadShowcase();
        // True reaches buttons on objects that are switched off too. The pointer is captured by
        // value because the loop variable changes.
        for (Button* button : scene.Root().GetComponentsInChildren<Button>(true))
            button->Clicked.AddListener([this, button] { clicks += button->Name() + " "; });
    }

    // Each move follows a Step, so the press is seen in a frame of its own. With 0 frames the loop
    // and its division are skipped, and press and lift fall into the same frame.
    void Drag(Vec2 from, Vec2 to, int frames)
    {
        input.Press(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            input.Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        input.Release(0, to);
        Step();
    }

    void Tap(std::string_view name) { Drag(CenterOf(name), CenterOf(name), 0); }

    static const std::uint8_t* PixelAt(const Bitmap& shot, Vec2 screenPoint)
    {
        // Screen points count y from the bottom and bitmap rows count from the top: with a height
        // of 100, y = 0 is row 99.
        return shot.At(static_cast<int>(screenPoint.x), shot.Height - 1 - static_cast<int>(screenPoint.y));
    }

    std::string clicks;
};

TEST_F(WidgetTest, OnlyAPressAndALiftOnTheSameVisibleButtonClickIt)
{
    Tap("Press");
    EXPECT_EQ(clicks, "Press ") << "a press and a lift within one frame";

    Drag(CenterOf("Press"), CenterOf("Spanish"), 3);
    Tap("Row4");
    EXPECT_EQ(clicks, "Press ") << "slid off; clipped by the list";

    scene.Find("Dialog")->SetActive(true);
    Tap("Press");
    EXPECT_EQ(clicks, "Press ") << "under a dialog";
    EXPECT_TRUE(Get<EventSystem>("Events").IsPointerOverObject(0));
}

TEST_F(WidgetTest, AListScrollsByDragInertiaAndWheelAndStopsAtItsEnds)
{
    const ScrollView& list = Get<ScrollView>("List");
    // Six rows of 100, five gaps of 10 and a margin of 20 at both ends make 690.
    EXPECT_EQ(list.Content().LocalRect().Height(), 6 * 100 + 5 * 10 + 2 * 20);
    // 1 is the top of the list and 0 its bottom.
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    // Drags up by the distance of one row. The list is still short of the end at the lift, so only
    // inertia can carry it to 0.
    Drag(CenterOf("Row2"), CenterOf("Row1"), 4);
    const float atLift = list.NormalizedPosition().y;
    EXPECT_LT(atLift, 0.7f);
    EXPECT_GT(atLift, 0.4f);
    Step(200);
    EXPECT_EQ(list.NormalizedPosition().y, 0);
    EXPECT_EQ(clicks, "") << "a drag is no click";
    Tap("Row6");
    EXPECT_EQ(clicks, "Row6 ");

    input.TurnWheel(10, CenterOf("List"));
    Step(200);
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(WidgetTest, TextWrapsThenShrinksThenOverflows)
{
    Text& label = Get<Text>("Russian");
    // Glyphs on one line share their y, so the number of different values is the number of lines.
    const auto lineCount = [&] {
        std::set<float> baselines;
        for (const PlacedGlyph& glyph : label.Glyphs())
            baselines.insert(glyph.Origin.y);
        return baselines.size();
    };

    label.SetText("Ёж <size=200%>∞</size> <b>");
    // Spaces place no glyph: two letters, the infinity sign and the three characters of the
    // unknown tag make 6. Index 2 is the enlarged sign, index 3 the plain bracket after it.
    ASSERT_EQ(label.Glyphs().size(), 6u) << "known tags vanish, others are plain text";
    EXPECT_EQ(label.Glyphs()[0].Character, U'Ё');
    EXPECT_EQ(label.Glyphs()[2].Size, 2 * label.Glyphs()[3].Size);

    label.SetText("two lines of words that are long");
    EXPECT_EQ(lineCount(), 2u);
    EXPECT_EQ(label.Glyphs()[0].Size, 36);

    label.SetText("far too many words for two lines at the full size of the font");
    EXPECT_LT(label.Glyphs()[0].Size, 36);
    EXPECT_FALSE(label.Overflows());

    // One long word offers no place to wrap, and shrinking is not enough either.
    label.SetText(std::string(80, 'W'));
    EXPECT_TRUE(label.Overflows());
}

TEST_F(WidgetTest, TheScreenshotShowsSpritesWidgetsAndTextWhereTheyAre)
{
    const Bitmap shot = Screen::Capture();
    const std::uint8_t* ruby = PixelAt(shot, Get<Camera>("WorldCamera").WorldToScreen({-1, 3.2f}));
    EXPECT_GT(ruby[0], ruby[2] + 40);
    const std::uint8_t* button = PixelAt(shot, CenterOf("Press") + Vec2{100, 0});
    EXPECT_GT(button[1], button[0] + 30);
    const std::uint8_t* clipped = PixelAt(shot, CenterOf("Row4"));
    // The row is clipped here, so the pixel must match exactly what lies behind it.
    EXPECT_EQ(std::vector(clipped, clipped + 3), (std::vector<std::uint8_t>{0x20, 0x40, 0x60}));

    int whitePixels = 0;
    // A single point could fall between two letters, so a strip of 400 pixels is searched for
    // white.
    for (int x = -200; x < 200; ++x)
        whitePixels += PixelAt(shot, CenterOf("Spanish") + Vec2{x, 0})[0] > 240 ? 1 : 0;
    EXPECT_GT(whitePixels, 30);
    EXPECT_LE(engine.Draw().DrawCalls, 3) << "sprites, glows and glyphs share a batch";
}

TEST_F(WidgetTest, TextIsStillDrawnAfterItsGlyphsHaveFilledTheAtlas)
{
    const Bitmap before = Screen::Capture();
    Text& label = Get<Text>("Spanish");
    const std::string text = label.Value();
    label.Object().SetLocalScale(6);
    for (char letter = '!'; letter <= '~'; ++letter) {
        label.SetText(std::string(1, letter));
        // Drawing inside the loop makes each of the 94 characters reach the atlas with all three
        // outlines.
        for (label.Outline = 1; label.Outline <= 3; label.Outline += 1)
            engine.Draw();
    }
    // The loop ends with Outline at 4, so it is set back along with scale and text before the
    // pictures are compared.
    label.Outline = 3;
    label.Object().SetLocalScale(1);
    label.SetText(text);

    const Bitmap after = Screen::Capture();
    // Allows a difference of 2 per channel; pictures of different size are never equal.
    EXPECT_TRUE(std::ranges::equal(before.Pixels, after.Pixels, [](int a, int b) { return std::abs(a - b) <= 2; }));
}

} // namespace
} // namespace engine
