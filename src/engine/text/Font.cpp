#include "engine/text/Font.h"

#include "engine/base/PerRun.h"
#include "engine/text/Typeface.h"

#include <array>

namespace {

constexpr const char* kFallbackFile = "DejaVuSans-Bold.ttf";
/// Chinese and Japanese, then the Korean syllables that the first lacks. Without them the letters show as boxes.
constexpr std::array<const char*, 2> kEastAsianFiles{"DroidSansFallbackFull.ttf", "NanumSquareRoundB.ttf"};

struct FontShelf {
    std::array<Font, 3> fonts{Font("Bold", "Quicksand-Bold.ttf"), Font("Medium", "Quicksand-Medium.ttf"),
                              Font("International", kFallbackFile)};
    int version = 0;
};

}  // namespace

Font::Font(std::string name, std::string file) : name(std::move(name)), file(std::move(file)) {}

std::vector<Font*> Font::All() {
    std::vector<Font*> all;
    for (Font& font : PerRun<FontShelf>().fonts) {
        all.push_back(&font);
    }
    return all;
}

Font* Font::Find(std::string_view name) {
    for (Font& font : PerRun<FontShelf>().fonts) {
        if (font.name == name) {
            return &font;
        }
    }
    return nullptr;
}

Font& Font::Default() {
    return PerRun<FontShelf>().fonts.front();
}

int Font::Version() {
    return PerRun<FontShelf>().version;
}

void Font::SetReplacement(Font* font) {
    if (replacement != font) {
        replacement = font;
        ++PerRun<FontShelf>().version;
    }
}

Typeface& Font::FaceFor(char32_t letter) const {
    Typeface& own = Typeface::Installed(replacement ? replacement->file : file);
    if (own.Has(letter)) {
        return own;
    }
    Typeface& fallback = Typeface::Installed(kFallbackFile);
    if (fallback.Has(letter)) {
        return fallback;
    }
    for (const char* eastAsianFile : kEastAsianFiles) {
        if (Typeface* eastAsian = Typeface::IfInstalled(eastAsianFile); eastAsian && eastAsian->Has(letter)) {
            return *eastAsian;
        }
    }
    return fallback;
}
