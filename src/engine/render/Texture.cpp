/*
 * Finds textures by name, puts off painting them until their pixels are wanted, and tracks which
 * rows have been written. Load goes through a library that lives for the run and hands out one
 * shared texture for each name. A drawing or pattern gets its size at once but only a paint
 * function for its pixels, which Pixels runs on first use. Write and SetPixels then keep the
 * changed and painted row ranges up to date.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Xml.h"
#include "engine/render/TexturePainter.h"

namespace {

// Counted up before use, so the first texture of a run gets 1 and no two in it share a number.
struct TextureSerials {
    std::uint64_t last = 0;
};

class TextureLibrary {
public:
    TextureLibrary() {
        for (const Files::Path& file : Files::List(folder, ".xml")) {
            for (const XmlElement& drawing : XmlElement::Load(file).Children("texture")) {
                // When two drawings have the same name, the one read later replaces the earlier.
                drawings[drawing.AttributeOr("name")] = drawing;
            }
        }
    }

    Ptr<Texture> Get(const std::string& name) {
        // The entry is made before the search, so a name that finds nothing stays in the map as
        // null and is not looked up again.
        const auto [entry, isNew] = textures.try_emplace(name);
        if (!isNew) {
            return entry->second;
        }
        // A drawing wins over a .png of the same name, and both win over a pattern.
        if (const auto drawing = drawings.find(name); drawing != drawings.end()) {
            // Some are large, and a game without a screen never needs their pixels, nor those of a pattern.
            const glm::ivec2 size = TexturePainter::CheckDrawing(drawing->second);
            entry->second = Make<Texture>(
                size.x, size.y, [drawing = drawing->second] { return TexturePainter::PaintDrawing(drawing); },
                OptionsOf(name));
        } else if (std::optional<Image> image = ReadPicture(name)) {
            entry->second = Make<Texture>(std::move(*image), OptionsOf(name));
        } else if (const std::optional<glm::ivec2> size = TexturePainter::PatternSize(name)) {
            entry->second = Make<Texture>(
                size->x, size->y, [name] { return TexturePainter::PaintPattern(name).value_or(Image()); },
                OptionsOf(name));
        }
        if (entry->second) {
            entry->second->SetName(name);
        }
        return entry->second;
    }

private:
    /// A drawing that is a picture, and no surface, says `repeats="false"`.
    TextureOptions OptionsOf(const std::string& name) const {
        const auto drawing = drawings.find(name);
        return {.repeats = drawing == drawings.end() || drawing->second.AttributeOr("repeats") != "false",
                .mipmaps = true};
    }

    std::optional<Image> ReadPicture(const std::string& name) const {
        if (const std::optional<Files::Path> file = Files::Inside(folder, name + ".png");
            file && Files::Exists(*file)) {
            return Image::Load(*file);
        }
        return std::nullopt;
    }

    Files::Path folder = Files::AssetsFolder() / "textures";
    std::map<std::string, XmlElement> drawings;
    std::map<std::string, Ptr<Texture>> textures;
};

}  // namespace

Texture::Texture(Image image, TextureOptions options)
    : image(std::move(image)),
      width(this->image.Width()),
      height(this->image.Height()),
      options(options),
      serial(++PerRun<TextureSerials>().last),
      endPaintedRow(height) {}

Texture::Texture(int width, int height, std::function<Image()> paint, TextureOptions options)
    : paint(std::move(paint)),
      width(std::max(0, width)),
      height(std::max(0, height)),
      options(options),
      serial(++PerRun<TextureSerials>().last),
      endPaintedRow(this->height) {}

Texture::Texture(int width, int height, TextureOptions options) : Texture(Image(width, height), options) {
    // A blank texture has no painted rows until Write adds some, whereas the constructor it
    // delegates to counts the full height.
    endPaintedRow = 0;
}

const Image& Texture::Pixels() const {
    if (paint) {
        // The exchange clears the function before it runs, so it is called only once.
        image = std::exchange(paint, nullptr)();
    }
    return image;
}

Ptr<Texture> Texture::Load(std::string_view name) {
    return name.empty() ? nullptr : PerRun<TextureLibrary>().Get(std::string(name));
}

void Texture::SetPixels(Image newImage) {
    paint = nullptr;
    image = std::move(newImage);
    width = image.Width();
    height = image.Height();
    firstChangedRow = firstPaintedRow = 0;
    endChangedRow = endPaintedRow = image.Height();
}

namespace {

/// Widens [first, end) to take in [from, to), which is not empty.
void Include(int& first, int& end, int from, int to) {
    // An empty range takes the new start as it is; otherwise [2, 5) and [8, 10) become [2, 10),
    // with the rows between. This has to come before end is altered, as the test needs the old
    // one.
    first = first < end ? std::min(first, from) : from;
    end = std::max(end, to);
}

}  // namespace

void Texture::Write(int x, int y, const Image& patch) {
    // Runs any pending paint first; run later, it would replace the image and lose the patch.
    Pixels();
    image.Paste(patch, x, y);
    const int first = std::clamp(y, 0, image.Height());
    // Only rows inside the image count: a patch of height 5 at y = -2 marks rows 0 to 2. One that
    // lies wholly above or below gives an empty range and marks nothing.
    const int end = std::clamp(y + patch.Height(), first, image.Height());
    if (first < end) {
        Include(firstChangedRow, endChangedRow, first, end);
        Include(firstPaintedRow, endPaintedRow, first, end);
    }
}
