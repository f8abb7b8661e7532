/*
 * Checks pixel images and the textures made from them. Images are encoded and decoded, damaged,
 * pasted and resized, with expected values worked out by hand. Textures are loaded from a few
 * words or painted from XML, whose size and validity must be known before painting. A texture
 * paints when its pixels are first wanted and keeps the result, so later writes stay in it.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "engine/base/Xml.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"

namespace {

// The same colour as #FA9632, which the texture tests write out in words.
constexpr Pixel kOrange{250, 150, 50, 255};

TEST(Image, SurvivesPngExactlyAndJpegClosely) {
    Image image(20, 10, kOrange);
    // The JPEG is made while the image is still plain, because a single odd pixel would blur into
    // its neighbours and JPEG holds no alpha.
    const Image jpeg = Image::Decode(image.EncodeJpeg(100)).value();
    EXPECT_EQ(jpeg.Width(), 20);
    EXPECT_NEAR(jpeg.At(5, 5).g, kOrange.g, 3);

    image.At(3, 7) = {1, 2, 3, 4};
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);
}

TEST(Image, SurvivesPngExactlyWhenItPacksIntoMuchMoreThanABuffer) {
    // Noise packs into about as many bytes as it has, a quarter of a megabyte here.
    Image noise(320, 200);
    // A fixed seed gives the same noise on each run, and unsigned arithmetic simply wraps. The
    // bytes come from the higher bits, as the lowest bits of such a generator repeat after a few
    // steps.
    std::uint32_t seed = 7;
    for (int y = 0; y < noise.Height(); ++y) {
        for (int x = 0; x < noise.Width(); ++x) {
            seed = seed * 1664525 + 1013904223;
            noise.At(x, y) = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                              static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 4)};
        }
    }
    const std::string png = noise.EncodePng();
    EXPECT_GT(png.size(), 250'000u);
    EXPECT_EQ(Image::Decode(png), noise);
    EXPECT_EQ(Image::Decode(Image(1, 1, kOrange).EncodePng()), Image(1, 1, kOrange));
}

TEST(Image, RefusesDamagedAndOversizedFiles) {
    const std::string png = Image(4, 4, kOrange).EncodePng();
    // The two cuts fall inside the PNG header and just after it. The 9000-pixel images are whole
    // files, so they have to be refused for their size alone.
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), std::string("\xFF\xD8\xFF"), png.substr(0, 20), png.substr(0, 45),
          Image(9000, 1).EncodePng(), Image(1, 9000).EncodeJpeg(50)}) {
        EXPECT_FALSE(Image::Decode(bytes));
    }
}

TEST(Image, PastingClipsAndShrinkingLeavesNoDarkFringe) {
    Image image(2, 2);
    // This covers x from -2 to 0, so just the left column is painted. The next paste lies wholly
    // outside and must change nothing.
    image.Paste(Image(3, 9, kOrange), -2, -1);
    image.Paste(Image(3, 3, kOrange), 5, 0);
    EXPECT_EQ(image.At(0, 1), kOrange);
    EXPECT_EQ(image.At(1, 1), Pixel());
    // Two opaque and two clear pixels average to an alpha of 127.5, rounded to 128. Colour is
    // weighted by alpha, so the clear black pixels don't pull the orange down to half its
    // brightness.
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{250, 150, 50, 128}));
}

TEST(Image, EachNewPixelAveragesWhatItCoversOfTheOldOnes) {
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kGreen{0, 255, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    Image three(3, 2, kRed);
    three.At(1, 0) = three.At(1, 1) = kGreen;
    three.At(2, 0) = three.At(2, 1) = kBlue;
    // Shrunk, each new pixel covers one old pixel whole and half of the middle one, on both rows.
    const Image two = three.Resized(2, 1);
    // A new pixel is 1.5 old ones wide, so red has 1 / 1.5 of it: 170 of 255, and green the other
    // 85.
    EXPECT_EQ(two.At(0, 0), (Pixel{170, 85, 0, 255}));
    EXPECT_EQ(two.At(1, 0), (Pixel{0, 85, 170, 255}));
    // Grown, a new pixel's window is an old pixel wide: the second of four covers three quarters of red.
    const Image four = three.Cropped(0, 0, 2, 1).Resized(4, 1);
    EXPECT_EQ(four.At(0, 0), kRed);
    // The window runs from 0.25 to 1.25, so red gives 0.75 of 255, about 191, and green 64.
    EXPECT_EQ(four.At(1, 0), (Pixel{191, 64, 0, 255}));
    EXPECT_EQ(four.At(3, 0), kGreen);
}

TEST(Image, APlainPictureGrowsAsAnyOtherOfOneColourDoes) {
    // The nearly clear and fully clear pixels matter most: weighting by alpha leaves little or
    // nothing to divide by, yet both ways must agree on the colour.
    for (const Pixel pixel : {kOrange, Pixel{20, 200, 90, 1}, Pixel{247, 154, 142, 0}}) {
        const Image grown = Image(1, 1, pixel).Resized(40, 30);
        const Image averaged = Image(2, 2, pixel).Resized(40, 30);
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(17, 5), std::pair(39, 29)}) {
            EXPECT_EQ(grown.At(x, y), averaged.At(x, y));
        }
    }
}

TEST(Texture, IsPaintedFromAFewWords) {
    const Ptr<Texture> checker = Texture::Load("checker #FFFFFF #FA9632");
    EXPECT_EQ(checker->Pixels().At(100, 10), kOrange);
    EXPECT_NE(checker->Pixels().At(10, 10), kOrange);
    // Loading the same words again gives the same object, not an equal copy.
    EXPECT_EQ(Texture::Load("checker #FFFFFF #FA9632").Get(), checker.Get());
    // A name that can't be found gives null here, whereas a faulty drawing throws.
    EXPECT_FALSE(Texture::Load("paisley #FFFFFF #000000"));
    EXPECT_FALSE(Texture::Load("../../secret"));

    const Image smile = TexturePainter::PaintDrawing(XmlElement::Parse(
        R"(<texture size="40 40"><arc at="20 20" size="30 30" from="20" to="160" width="4" color="#FA9632"/></texture>)"));
    // The arc has a radius of 15 around (20, 20), and y grows downwards, so its middle at 90
    // degrees is near the bottom. The top, at y 5, stays clear.
    EXPECT_EQ(smile.At(20, 34), kOrange);
    EXPECT_EQ(smile.At(20, 5).a, 0);
    EXPECT_THROW(TexturePainter::PaintDrawing(XmlElement::Parse(R"(<texture><rect at="x"/></texture>)")), DataError);
}

TEST(Texture, ADrawingIsCheckedAtOnceAndPaintedOnlyWhenItsPixelsAreWanted) {
    for (const std::string_view bad : {R"(<texture><rect at="x"/></texture>)", R"(<texture><star/></texture>)",
                                       R"(<texture pattern="paisley cream ink"/>)",
                                       R"(<texture pattern="checker cream nocolour"/>)", R"(<texture size="big"/>)"}) {
        EXPECT_THROW(TexturePainter::CheckDrawing(XmlElement::Parse(bad)), DataError) << bad;
    }
    const XmlElement drawing = XmlElement::Parse(
        R"(<texture size="30.4 20.6" pattern="checker #FFFFFF #FA9632"><rect at="5 5" size="4 4"/></texture>)");
    // A size in fractions is rounded to the nearest pixel: 30.4 to 30 and 20.6 to 21.
    EXPECT_EQ(TexturePainter::CheckDrawing(drawing), glm::ivec2(30, 21));

    int paintings = 0;
    // The size is passed beside the painter, so the width can be answered without running it. The
    // counter sees just the paintings this texture asks for, not the direct one it is compared
    // with.
    Texture texture(30, 21, [&] {
        ++paintings;
        return TexturePainter::PaintDrawing(drawing);
    });
    EXPECT_EQ(texture.Width(), 30);
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(texture.Pixels(), TexturePainter::PaintDrawing(drawing));
    texture.Write(0, 0, Image(1, 1, kOrange));
    EXPECT_EQ(texture.Pixels().At(0, 0), kOrange);
    // The drawing's black rectangle is still there after the write, so Write changed the painted
    // pixels in place.
    EXPECT_EQ(texture.Pixels().At(5, 5), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(paintings, 1);

    const Ptr<Texture> faces = Texture::Load("Figure/Faces");
    EXPECT_EQ(faces->Width(), faces->Pixels().Width());
    EXPECT_EQ(faces->Height(), faces->Pixels().Height());
}

TEST(Texture, APatternKnowsItsSizeBeforeItIsPainted) {
    for (const std::string_view words : {"stripes #FFFFFF #FA9632", "#FA9632"}) {
        const std::optional<glm::ivec2> size = TexturePainter::PatternSize(words);
        // Stops the test here, as the size is read through the optional below.
        ASSERT_TRUE(size) << words;
        const Ptr<Texture> texture = Texture::Load(words);
        EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()), *size) << words;
        EXPECT_EQ(texture->Pixels(), *TexturePainter::PaintPattern(words)) << words;
    }
    // A colour by itself needs a single pixel.
    EXPECT_EQ(TexturePainter::PatternSize("#FA9632"), glm::ivec2(1));
    EXPECT_FALSE(TexturePainter::PatternSize("paisley #FFFFFF #000000"));
}

}  // namespace
