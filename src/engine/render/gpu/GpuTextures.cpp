/*
 * Keeps a GL texture for each texture serial and sends it premultiplied pixels. Bind creates the
 * GL texture, allocates storage when the size differs, and then sends the rows marked as changed,
 * through the MipChain if the texture has smaller copies. The range of changed rows lives in the
 * Texture itself, and Bind empties it once they are sent. DropUnused deletes the copies whose
 * source has become empty.
 */
#include "engine/render/gpu/GpuTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFull = 255;

/// Colours are multiplied by alpha on the card, so that filtering leaves no fringes. Most pixels are opaque or clear,
/// and need no sums.
void Premultiply(const Pixel* from, const Pixel* end, Pixel* to) {
    std::transform(from, end, to, [](const Pixel& pixel) {
        if (pixel.a == kFull || pixel.a == 0) {
            return pixel.a == 0 ? Pixel() : pixel;
        }
        const auto weigh = [&](int channel) {
            // Adding half the divisor rounds to the nearest: 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100.
            return static_cast<std::uint8_t>((channel * pixel.a + kFull / 2) / kFull);
        };
        return Pixel{weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    });
}

/// `pixels` starts at the first row sent.
void SendRows(int level, int width, MipChain::Rows sent, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, sent.first, width, sent.end - sent.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void SendRows(const Image& image, MipChain::Rows sent) {
    std::vector<Pixel> rows(static_cast<std::size_t>(sent.end - sent.first) * image.Width());
    // Rows are read onwards from this one pointer, so the image must store them one after another
    // without gaps.
    const Pixel* first = &image.At(0, sent.first);
    Premultiply(first, first + rows.size(), rows.data());
    SendRows(0, image.Width(), sent, rows.data());
}

/// The changed rows go to the card with all that they change in the smaller copies.
void SendRows(const Image& image, MipChain::Rows sent, MipChain& levels) {
    // Filtering needs a neighbouring row on either side: for changed rows 10 to 12, end excluded,
    // rows 9 to 13 are read, within the picture's height.
    const MipChain::Rows read = levels.Reach(sent);
    Image top(image.Width(), read.end - read.first);
    const Pixel* first = &image.At(0, read.first);
    Premultiply(first, first + static_cast<std::ptrdiff_t>(top.Width()) * top.Height(), top.Data());
    const std::vector<MipChain::Rows> changed = levels.Update(top, read.first, sent);
    // `top` starts at read.first, so with 9 read and 10 sent, the first row to send is its row 1.
    // The extra rows are there for the filter and are not sent.
    SendRows(0, image.Width(), sent, &top.At(0, sent.first - read.first));
    // Update leaves all levels after the first unchanged one empty, so the loop can stop there.
    for (int level = 1; level < levels.LevelCount() && !changed[level].IsEmpty(); ++level) {
        const Image& copy = levels.Level(level);
        SendRows(level, copy.Width(), changed[level], &copy.At(0, changed[level].first));
    }
}

void Allocate(const Texture& texture, const std::optional<MipChain>& levels) {
    const TextureOptions& options = texture.Options();
    // This reserves storage without filling it; Bind sends the rows afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A mipmapped filter needs the levels down to a single pixel to exist, each with the size GL
    // expects, which the chain's halving gives.
    for (int level = 1; levels && level < levels->LevelCount(); ++level) {
        const Image& copy = levels->Level(level);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, copy.Width(), copy.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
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
    // A new copy has width and height 0, so its first Bind comes through here too, as does a
    // texture whose size has changed. New storage has lost the old rows, so the range to send is
    // set afresh below, whatever it held before.
    if (copy.width != texture.Width() || copy.height != texture.Height()) {
        copy.levels.reset();
        if (texture.options.mipmaps && !texture.Pixels().IsEmpty()) {
            copy.levels.emplace(texture.Width(), texture.Height());
        }
        Allocate(texture, copy.levels);
        copy.width = texture.Width();
        copy.height = texture.Height();
        // The smaller copies are made of all of it.
        texture.firstChangedRow = copy.levels ? 0 : texture.firstPaintedRow;
        texture.endChangedRow = copy.levels ? texture.Height() : texture.endPaintedRow;
    }
    // The end is excluded, so equal bounds mean that there is nothing to send.
    if (texture.firstChangedRow < texture.endChangedRow) {
        const MipChain::Rows changed{texture.firstChangedRow, texture.endChangedRow};
        if (copy.levels) {
            SendRows(texture.Pixels(), changed, *copy.levels);
        } else {
            SendRows(texture.Pixels(), changed);
        }
        texture.firstChangedRow = 0;
        texture.endChangedRow = 0;
    }
}

void GpuTextures::DropUnused() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        // The GL texture is deleted here because erasing the entry frees only the memory on our
        // side.
        if (!copy.source) {
            glDeleteTextures(1, &copy.id);
        }
        return !copy.source;
    });
}
