/*
 * Paints a picture in memory, uploads it into a render target and smooths it twice on the card,
 * once for each way of reading neighbouring pixels. Both results are read back and must match in
 * every byte. The result that reads its own neighbours is also compared with the unsmoothed scene,
 * so that two passes that change nothing can't agree by accident.
 */
#include "engine/render/gpu/EdgeSmoothing.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/render/gpu/Display.h"
#include "engine/render/gpu/RenderTarget.h"

namespace {

/// Odd in both directions, so that the blocks of two by two at the right and the top reach past the picture.
constexpr int kWidth = 101;
constexpr int kHeight = 67;

/// Slanted edges between flat colours, a soft gradient, and a patch of noise, whose edges run every way.
Image Scene() {
    Image scene(kWidth, kHeight);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The largest sum is 40 + 100 + 66 = 206, so the gradient stays within a byte and has
            // no jump where it would wrap.
            const auto shade = static_cast<std::uint8_t>(40 + x + y);
            Pixel pixel{shade, static_cast<std::uint8_t>(200 - y), 90, 255};
            if (std::abs(x - 30) + std::abs(2 * (y - 30)) < 40) {
                pixel = {230, 60, 40, 255};
            }
            if (3 * x - y > 150) {
                pixel = {20, 20, static_cast<std::uint8_t>(160 + y), 255};
            }
            if (x > 60 && y > 40) {
                // Unsigned arithmetic wraps by definition, and the seed is fixed, so each run
                // draws the same patch.
                noise = noise * 1664525 + 1013904223;
                pixel = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                         static_cast<std::uint8_t>(noise >> 8), 255};
            }
            scene.At(x, y) = pixel;
        }
    }
    return scene;
}

Image Smoothed(const RenderTarget& source, EdgeSmoothing::Reading reading) {
    RenderTarget result(RenderTarget::Use::Read);
    result.Bind(kWidth, kHeight);
    EdgeSmoothing(reading).Draw(source, kWidth, kHeight);
    return result.Read();
}

TEST(EdgeSmoothingTest, PixelsThatShareTheirNeighboursMakeThePictureOfThoseThatReadTheirOwn) {
    Display::Any();
    const Image scene = Scene();
    RenderTarget source(RenderTarget::Use::Sampled);
    source.Bind(kWidth, kHeight);
    source.BindColor();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, scene.Data());
    glBindTexture(GL_TEXTURE_2D, 0);

    const Image own = Smoothed(source, EdgeSmoothing::Reading::Own);
    int smoothed = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        smoothed += own.Data()[i] != scene.Data()[i];
    }
    // At least 201 of the 6767 pixels must differ from the scene, or the comparison below would
    // prove little.
    EXPECT_GT(smoothed, 200);
    EXPECT_TRUE(Smoothed(source, EdgeSmoothing::Reading::Shared) == own);
}

}  // namespace
