#include "engine/render/gpu/GpuTextures.h"

#include <GLES3/gl3.h>

#include <vector>

namespace {

/// Colours are multiplied by alpha on the card, so that filtering leaves no fringes.
void SendRows(const Image& image, int first, int end) {
    constexpr int kFull = 255;
    std::vector<Pixel> rows(image.Data() + first * image.Width(), image.Data() + end * image.Width());
    for (Pixel& pixel : rows) {
        const auto weigh = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + kFull / 2) / kFull);
        };
        pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

void Allocate(const Texture& texture) {
    const TextureOptions& options = texture.Options();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void GpuTextures::Bind(Texture& texture) {
    Copy& copy = copies[texture.serial];
    if (copy.id == 0) {
        copy.source = &texture;
        glGenTextures(1, &copy.id);
    }
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (copy.width != texture.Width() || copy.height != texture.Height()) {
        Allocate(texture);
        copy.width = texture.Width();
        copy.height = texture.Height();
        texture.firstChangedRow = 0;
        texture.endChangedRow = texture.Height();
    }
    if (texture.firstChangedRow < texture.endChangedRow) {
        SendRows(texture.image, texture.firstChangedRow, texture.endChangedRow);
        if (texture.options.mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        texture.firstChangedRow = 0;
        texture.endChangedRow = 0;
    }
}

void GpuTextures::DropUnused() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (!copy.source) {
            glDeleteTextures(1, &copy.id);
        }
        return !copy.source;
    });
}
