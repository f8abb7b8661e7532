/*
 * Checks the smaller levels of a picture that are made in memory against those that the card makes
 * with glGenerateMipmap. Random pictures go through both ways and are compared level by level. A
 * further test changes a few rows, hands over just the strip needed to remake them, and expects
 * the same chain as one built afresh from the changed picture.
 */
#include "engine/render/gpu/MipChain.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/gpu/Display.h"

namespace {

Image Noise(int width, int height, RandomStream& chance) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto byte = [&] { return static_cast<std::uint8_t>(chance.Range(0, 256)); };
            // Values in braces are evaluated from left to right, so a given seed fills the
            // channels in the same order with every compiler.
            image.At(x, y) = {byte(), byte(), byte(), byte()};
        }
    }
    return image;
}

MipChain ChainOf(const Image& top) {
    MipChain chain(top.Width(), top.Height());
    // The strip handed over is the whole picture, starting at row 0, with every row marked as
    // changed.
    chain.Update(top, 0, {0, top.Height()});
    return chain;
}

/// The levels that the card makes of the picture for itself.
std::vector<Image> CardLevels(const Image& top, int count) {
    Display::Any();
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, top.Width(), top.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, top.Data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<Image> levels{top};
    for (int level = 1; level < count; ++level) {
        // The reference holds until the next level is added, which may move the vector's contents.
        // The side is kept at one or more, since a long picture runs out of height before width:
        // 3072 by 9 is 384 by 1 at level 3.
        Image& read =
            levels.emplace_back(std::max(1, levels.back().Width() / 2), std::max(1, levels.back().Height() / 2));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        glReadPixels(0, 0, read.Width(), read.Height(), GL_RGBA, GL_UNSIGNED_BYTE, read.Data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return levels;
}

TEST(MipChainTest, EachLevelHalvesTheOneAboveDownToOnePixel) {
    const MipChain chain(12, 5);
    std::vector<std::pair<int, int>> sides;
    for (int level = 1; level < chain.LevelCount(); ++level) {
        sides.emplace_back(chain.Level(level).Width(), chain.Level(level).Height());
    }
    // Halves are rounded down, 5 to 2 and 3 to 1, and the chain goes on until the longer side is
    // one as well.
    EXPECT_EQ(sides, (std::vector<std::pair<int, int>>{{6, 2}, {3, 1}, {1, 1}}));
}

// The pictures look as they did when the card made the levels, down to the last bit.
TEST(MipChainTest, TheLevelsAreThoseThatTheCardWouldMake) {
    RandomStream chance(5);
    // Besides a square of powers of two there are odd sides, a height that turns odd on the way
    // (148, 74, 37), and a very flat picture.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{64, 64}, {37, 13}, {256, 148}, {3072, 9}}) {
        const Image top = Noise(width, height, chance);
        const MipChain chain = ChainOf(top);
        const std::vector<Image> card = CardLevels(top, chain.LevelCount());
        for (int level = 1; level < chain.LevelCount(); ++level) {
            EXPECT_TRUE(chain.Level(level) == card[level]) << width << "x" << height << ", level " << level;
        }
    }
}

TEST(MipChainTest, ChangedRowsRemakeJustWhatTheyReach) {
    RandomStream chance(8);
    Image top = Noise(40, 30, chance);
    MipChain chain = ChainOf(top);
    top.Paste(Noise(40, 3, chance), 0, 13);
    const MipChain::Rows read = chain.Reach({13, 16});
    // Row ranges leave out their end. Changed rows 13 to 15 need rows 12 to 16, one more on either
    // side.
    EXPECT_EQ(read, (MipChain::Rows{12, 17}));
    const std::vector<MipChain::Rows> changed =
        chain.Update(top.Cropped(0, read.first, top.Width(), read.end - read.first), read.first, {13, 16});

    const MipChain whole = ChainOf(top);
    for (int level = 1; level < chain.LevelCount(); ++level) {
        EXPECT_TRUE(chain.Level(level) == whole.Level(level)) << "level " << level;
    }
    EXPECT_EQ(changed.front(), (MipChain::Rows{13, 16}));
    // Rows 13 to 15 halve to rows 6 and 7 of the next level, so the range ends at 8.
    EXPECT_EQ(changed[1], (MipChain::Rows{6, 8}));
    EXPECT_EQ(changed.back(), (MipChain::Rows{0, 1}));
    // With every row changed there is nothing further to read, and the range stays inside the
    // picture.
    EXPECT_EQ(chain.Reach({0, 30}), (MipChain::Rows{0, 30}));
}

}  // namespace
