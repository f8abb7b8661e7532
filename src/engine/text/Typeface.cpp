#include "engine/text/Typeface.h"

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace {

/// Large enough for whole-pixel measures to be exact to the eye at any size.
constexpr int kMeasuringSize = 1000;
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr Pixel kClearWhite{255, 255, 255, 0};

struct Library {
    Library() { TTF_Init(); }
    ~Library() {
        faces.clear();
        TTF_Quit();
    }

    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> faces;
};

std::string FindFontFile(std::string_view fileName) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        for (const Files::Path& file : Files::List(folder, ".ttf")) {
            if (file.filename() == fileName) {
                return file.string();
            }
        }
    }
    throw std::runtime_error("The font " + std::string(fileName) + " is not installed");
}

Image TakeSurface(SDL_Surface* surface) {
    if (!surface) {
        return {};
    }
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Data(), surface->w * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    return image;
}

/// Stamps a disc of the given radius on every inked pixel, in a picture just large enough for that.
GlyphImage SpreadInk(const Image& source, Vec2 corner, float spread) {
    glm::ivec2 first{source.Width(), source.Height()};
    glm::ivec2 last{-1, -1};
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            if (source.At(x, y).a > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    if (last.x < 0) {
        return {};
    }

    const int reach = CeilToInt(spread);
    const int border = reach + 1;
    const glm::ivec2 size = last - first + 1;
    Image image(size.x + 2 * border, size.y + 2 * border, kClearWhite);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float cover = Clamp01(spread + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            for (int y = 0; cover > 0 && y < size.y; ++y) {
                const Pixel* from = &source.At(first.x, first.y + y);
                Pixel* to = &image.At(border + dx, border + dy + y);
                for (int x = 0; x < size.x; ++x) {
                    to[x].a = std::max(to[x].a, static_cast<std::uint8_t>(from[x].a * cover));
                }
            }
        }
    }
    return {std::move(image), corner + Vec2(first.x - border, border - first.y)};
}

}  // namespace

class Typeface::OpenFont {
public:
    OpenFont(const std::string& path, int size, int hinting) : font(TTF_OpenFont(path.c_str(), size)), size(size) {
        if (!font) {
            throw std::runtime_error("The font " + path + " cannot be read: " + TTF_GetError());
        }
        TTF_SetFontHinting(font, hinting);
    }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    ~OpenFont() { TTF_CloseFont(font); }

    TTF_Font* Get() const { return font; }
    TTF_Font* AtSize(int pixels) {
        if (std::exchange(size, pixels) != pixels) {
            TTF_SetFontSize(font, pixels);
        }
        return font;
    }

private:
    TTF_Font* font;
    int size;
};

Typeface& Typeface::Installed(std::string_view fileName) {
    auto& faces = PerRun<Library>().faces;
    auto found = faces.find(fileName);
    if (found == faces.end()) {
        found = faces.emplace(fileName, std::make_unique<Typeface>(fileName)).first;
    }
    return *found->second;
}

Typeface& Typeface::Emoji() {
    return Installed("NotoColorEmoji.ttf");
}

Typeface::Typeface(std::string_view fileName)
    : path(FindFontFile(fileName)), measuring(std::make_unique<OpenFont>(path, kMeasuringSize, TTF_HINTING_NONE)) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t letter) const {
    return TTF_GlyphIsProvided32(measuring->Get(), letter) != 0;
}

float Typeface::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring->Get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = kernings.try_emplace({first, second});
    if (isNew) {
        // Modern fonts kern only through the shaper. The upright letters keep overhangs out of the measure.
        constexpr char32_t kUpright = 'H';
        const std::string sample = EncodeUtf8(std::u32string{kUpright, first, second, kUpright});
        int width = 0;
        if (TTF_SizeUTF8(measuring->Get(), sample.c_str(), &width, nullptr) == 0) {
            const float apart = 2 * Advance(kUpright) + Advance(first) + Advance(second);
            entry->second = static_cast<float>(width) / kMeasuringSize - apart;
        }
    }
    return entry->second;
}

GlyphImage Typeface::DrawLetter(char32_t letter, int pixels, float spread) {
    if (!drawing) {
        drawing = std::make_unique<OpenFont>(path, pixels, TTF_HINTING_LIGHT);
    }
    TTF_Font* font = drawing->AtSize(pixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 corner(std::min(left, 0), std::max(top, TTF_FontAscent(font)));
    return SpreadInk(TakeSurface(TTF_RenderGlyph32_Blended(font, letter, kWhite)), corner, spread);
}

Image Typeface::DrawInColor(std::string_view text) {
    Image image = TakeSurface(TTF_RenderUTF8_Blended(measuring->Get(), std::string(text).c_str(), kWhite));
    // Colour glyphs come with their alpha multiplied in, which would make glass and steam grey.
    for (Pixel& pixel : std::span(image.Data(), static_cast<std::size_t>(image.Width()) * image.Height())) {
        if (pixel.a > 0 && pixel.a < kWhite.a) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<std::uint8_t>(std::min<int>(kWhite.a, *channel * kWhite.a / pixel.a));
            }
        }
    }
    return image;
}
