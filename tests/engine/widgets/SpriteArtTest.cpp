#include "engine/widgets/SpriteArt.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace {

using Form = SpriteLayer::Form;

/// A 40-unit sprite, painted at a pixel a unit, with room for 20 more on every side. Its middle is pixel (40, 40).
Image Painted(std::vector<SpriteLayer> layers) {
    SpriteArt art;
    art.size = {40, 40};
    art.overhang = 20;
    art.layers = std::move(layers);
    return art.Paint(1);
}

// Each layer paints only the pixels that it can reach, which must take in how far it spreads beyond its own size.
TEST(SpriteArtTest, ALayerReachesAsFarAsItGrowsAndBlursAndNoFarther) {
    const Image blurred = Painted({{.form = Form::Box, .size = Vec2(10), .blur = 8}});
    EXPECT_GT(blurred.At(40 + 5 + 6, 40).a, 0);
    EXPECT_EQ(blurred.At(40 + 5 + 9, 40).a, 0);

    const Image grown = Painted({{.form = Form::Ellipse, .size = Vec2(10), .grow = 12}});
    EXPECT_EQ(grown.At(40, 40 - 5 - 11).a, 255);
    EXPECT_EQ(grown.At(40, 40 - 5 - 14).a, 0);

    const std::vector<Vec2> corners{{-4, -4}, {4, -4}, {0, 4}};
    const Image line = Painted({{.form = Form::Line, .points = corners, .grow = 3}});
    EXPECT_GT(line.At(40 + 4 + 2, 40 + 4).a, 200);
    EXPECT_EQ(line.At(40 + 4 + 5, 40 + 4).a, 0);
}

TEST(SpriteArtTest, ACutRubsOutWhatItCoversAndLeavesTheRest) {
    const Image holed = Painted({{.form = Form::Box}, {.form = Form::Ellipse, .size = Vec2(8), .cut = true}});
    EXPECT_EQ(holed.At(40, 40).a, 0);
    EXPECT_EQ(holed.At(40 + 6, 40).a, 255);
    EXPECT_EQ(holed.At(21, 21).a, 255);
}

// A sprite's file is read again when it is first asked for, here while another file is open for the sprite that it is
// made from, and then once more for a second sprite of the first file.
TEST(SpriteArtTest, ASpriteIsReadFromItsFileWhenFirstAskedForWhateverFileWasReadLast) {
    const SpriteArt* green = SpriteArt::Find("Edit_Btnbg_Green");
    const SpriteArt* base = SpriteArt::Find("round_button");
    const SpriteArt* grey = SpriteArt::Find("Edit_Btnbg_Grey");
    ASSERT_TRUE(green && base && grey);
    EXPECT_EQ(green->size, base->size);
    EXPECT_EQ(grey->size, base->size);
    EXPECT_EQ(green->layers.size(), base->layers.size());
    EXPECT_NE(green->color, grey->color);
}

}  // namespace

// A button that waits to be allowed keeps a paler trace of its own colour, so that a blue one does not pass for a grey
// one; what is greyed out loses its colour.
TEST(SpriteArtTest, AWaitingColourKeepsItsHueAndAGreyedOneLosesIt) {
    const Color blue{0.25f, 0.5f, 0.9f, 1};
    const Color waiting = Toned(blue, Tone::Waiting);
    EXPECT_GT(waiting.b - waiting.r, 0.2f) << "still blue";
    EXPECT_LT(waiting.b - waiting.r, blue.b - blue.r) << "but duller";
    EXPECT_GT(Greyed(waiting).r, Greyed(blue).r) << "and paler";
    const Color greyed = Toned(blue, Tone::Greyed);
    EXPECT_FLOAT_EQ(greyed.r, greyed.b);
    const Color grey{0.6f, 0.6f, 0.6f, 0.5f};
    const Color greyWaiting = Toned(grey, Tone::Waiting);
    EXPECT_FLOAT_EQ(greyWaiting.r, greyWaiting.b) << "a grey button stays grey";
    EXPECT_FLOAT_EQ(greyWaiting.a, 0.5f);
    EXPECT_EQ(Toned(blue, Tone::Full).b, blue.b);
}
