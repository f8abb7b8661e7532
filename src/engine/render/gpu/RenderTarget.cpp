#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kFull = 255;

}  // namespace

void RenderTarget::Bind(int newWidth, int newHeight) {
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, newWidth, newHeight);
    if (width == newWidth && height == newHeight) {
        return;
    }
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, newWidth, newHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (std::max(newWidth, newHeight) > largest ||
        glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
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
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    }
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

void RenderTarget::CopyTo(unsigned destination) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}
