/*
 * Writes patches into a texture in memory, binds it through the texture store and reads back what
 * the card then holds. Each step reuses the same store and texture, so a later check also shows
 * that earlier patches are still there.
 */
#include "engine/render/gpu/GpuTextures.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/gpu/Display.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// What the card holds of the texture, after it has been sent.
Image OnTheCard(GpuTextures& textures, Texture& texture) {
    textures.Bind(texture);
    // Binding leaves the texture current, so its name can be asked of GL. OpenGL ES can't read a
    // texture's pixels directly, hence the framebuffer around it.
    GLint id = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(id), 0);
    Image read(texture.Width(), texture.Height());
    glReadPixels(0, 0, read.Width(), read.Height(), GL_RGBA, GL_UNSIGNED_BYTE, read.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return read;
}

TEST(GpuTexturesTest, AClearTextureSendsWhatIsWrittenBeforeAndAfterItFirstReachesTheCard) {
    Display::Any();
    GpuTextures textures;
    const Ptr<Texture> page = Make<Texture>(32, 64);
    page->Write(4, 10, Image(8, 3, kRed));
    EXPECT_EQ(OnTheCard(textures, *page).At(5, 11), kRed);

    page->Write(20, 50, Image(4, 4, kBlue));
    const Image card = OnTheCard(textures, *page);
    EXPECT_EQ(card.At(5, 12), kRed);
    // The blue patch covers rows 50 to 53, so this looks at its last row.
    EXPECT_EQ(card.At(21, 53), kBlue);

    // A new picture of another size is sent whole.
    page->SetPixels(Image(16, 16, kBlue));
    EXPECT_EQ(OnTheCard(textures, *page).At(15, 15), kBlue);
    page->Write(0, 0, Image(1, 1, kRed));
    EXPECT_TRUE(OnTheCard(textures, *page) == page->Pixels());
}

}  // namespace
