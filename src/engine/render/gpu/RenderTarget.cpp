/*
 * Creates OpenGL framebuffers on first use, gives them new storage when the size changes, and
 * moves the result out by blit or by reading pixels back. Bind comes first, since it records the
 * width and height that Read and CopyTo go by. The window variant owns nothing: its framebuffer
 * stays 0, OpenGL's name for the default one.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kFull = 255;
/// As many as the software renderer takes; enough for edges without stair steps.
constexpr int kSamples = 4;

}  // namespace

void RenderTarget::Bind(int newWidth, int newHeight) {
    if (use == Use::Window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, newWidth, newHeight);
        width = newWidth;
        height = newHeight;
        return;
    }
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        if (use == Use::Sampled) {
            glGenTextures(1, &color);
        } else {
            glGenRenderbuffers(1, &color);
        }
        glGenRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, newWidth, newHeight);
    if (width == newWidth && height == newHeight) {
        return;
    }
    // A count of 0 asks for ordinary single-sampled storage. Colour and depth must agree in their
    // sample count, or the framebuffer is incomplete.
    const int samples = use == Use::Multisampled ? kSamples : 0;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, newWidth, newHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (use == Use::Sampled) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, newWidth, newHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (std::max(newWidth, newHeight) > largest ||
        glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // No real size matches a width of 0, so the next Bind sets up the storage again instead of
        // returning early.
        width = 0;
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels", newWidth, newHeight));
    }
    width = newWidth;
    height = newHeight;
}

Image RenderTarget::Read() const {
    Image image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    // OpenGL's first row is the bottom one, so rows trade places; with an odd height the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    }
    // Turns colours multiplied by alpha into straight ones: a channel of 64 at alpha 128 becomes
    // 64 * 255 / 128 = 127. Alpha 0 is left out because it would divide by zero. The cap keeps a
    // channel above its alpha from wrapping in eight bits.
    std::for_each_n(image.Data(), width * height, [](Pixel& pixel) {
        if (pixel.a != 0 && pixel.a != kFull) {
            const auto straighten = [&](int channel) {
                return static_cast<std::uint8_t>(std::min(channel * kFull / pixel.a, kFull));
            };
            pixel = {straighten(pixel.r), straighten(pixel.g), straighten(pixel.b), pixel.a};
        }
    });
    return image;
}

void RenderTarget::BindColor() const {
    glBindTexture(GL_TEXTURE_2D, color);
}

void RenderTarget::CopyTo(unsigned destination) const {
    // The scissor box clips a blit too, so with the test on only part might be copied.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}
