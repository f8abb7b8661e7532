#include "engine/text/Font.h"

#include "engine/base/PerRun.h"
#include "engine/text/Typeface.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr const char* kFallbackFile = "DejaVuSans-Bold.ttf";
/// The letters and marks of every alphabet that the first lacks, stacked marks among them.
constexpr const char* kMarksFile = "NotoSans-Bold.ttf";
/// Chinese and Japanese, then the Korean syllables that the first lacks. Without them the letters show as boxes.
constexpr std::array<const char*, 2> kEastAsianFiles{"DroidSansFallbackFull.ttf", "NanumSquareRoundB.ttf"};

/// A script of a phone's keyboard that has a font of its own, each opened the first time a text needs it.
struct ScriptFont {
    UScriptCode script;
    const char* file;
};

constexpr std::array<ScriptFont, 16> kScriptFonts{{
    {USCRIPT_THAI, "NotoSansThai-Bold.ttf"},
    {USCRIPT_DEVANAGARI, "NotoSansDevanagari-Bold.ttf"},
    {USCRIPT_BENGALI, "NotoSansBengali-Bold.ttf"},
    {USCRIPT_TAMIL, "NotoSansTamil-Bold.ttf"},
    {USCRIPT_TELUGU, "NotoSansTelugu-Bold.ttf"},
    {USCRIPT_GUJARATI, "NotoSansGujarati-Bold.ttf"},
    {USCRIPT_GURMUKHI, "NotoSansGurmukhi-Bold.ttf"},
    {USCRIPT_KANNADA, "NotoSansKannada-Bold.ttf"},
    {USCRIPT_MALAYALAM, "NotoSansMalayalam-Bold.ttf"},
    {USCRIPT_SINHALA, "NotoSansSinhala-Bold.ttf"},
    {USCRIPT_KHMER, "NotoSansKhmer-Bold.ttf"},
    {USCRIPT_LAO, "NotoSansLao-Bold.ttf"},
    {USCRIPT_MYANMAR, "NotoSansMyanmar-Bold.ttf"},
    {USCRIPT_GEORGIAN, "NotoSansGeorgian-Bold.ttf"},
    {USCRIPT_ARMENIAN, "NotoSansArmenian-Bold.ttf"},
    {USCRIPT_ETHIOPIC, "NotoSansEthiopic-Bold.ttf"},
}};

struct FontShelf {
    std::array<Font, 3> fonts{Font("Bold", "Quicksand-Bold.ttf"), Font("Medium", "Quicksand-Medium.ttf"),
                              Font("International", kFallbackFile)};
    int version = 0;
};

/// The fonts of the scripts that use the letter: a danda, say, belongs to several.
std::vector<Typeface*> ScriptFacesFor(char32_t letter) {
    constexpr int kMostScripts = 32;
    std::array<UScriptCode, kMostScripts> scripts{};
    UErrorCode status = U_ZERO_ERROR;
    const int count = uscript_getScriptExtensions(static_cast<UChar32>(letter), scripts.data(), kMostScripts, &status);
    std::vector<Typeface*> faces;
    for (int i = 0; U_SUCCESS(status) && i < count; ++i) {
        const auto font = std::ranges::find(kScriptFonts, scripts[i], &ScriptFont::script);
        if (font == kScriptFonts.end()) {
            continue;
        }
        if (Typeface* face = Typeface::IfInstalled(font->file)) {
            faces.push_back(face);
        }
    }
    return faces;
}

/// Joiners and selectors are no letters that a font must have.
bool NeedsDrawing(char32_t letter) {
    const auto code = static_cast<UChar32>(letter);
    return !u_iscntrl(code) && !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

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
    return FaceFor(std::u32string_view(&letter, 1));
}

Typeface& Font::FaceFor(std::u32string_view character) const {
    const auto hasAll = [character](const Typeface* face) {
        return face && std::ranges::all_of(
                           character, [face](char32_t letter) { return !NeedsDrawing(letter) || face->Has(letter); });
    };
    Typeface& own = Typeface::Installed(replacement ? replacement->file : file);
    if (character.empty() || hasAll(&own)) {
        return own;
    }
    // Looked for in this order, and each opened only when the fonts before it lack a letter.
    for (Typeface* script : ScriptFacesFor(character.front())) {
        if (hasAll(script)) {
            return *script;
        }
    }
    Typeface& fallback = Typeface::Installed(kFallbackFile);
    if (hasAll(&fallback)) {
        return fallback;
    }
    if (Typeface* marks = Typeface::IfInstalled(kMarksFile); hasAll(marks)) {
        return *marks;
    }
    for (const char* eastAsianFile : kEastAsianFiles) {
        if (Typeface* eastAsian = Typeface::IfInstalled(eastAsianFile); hasAll(eastAsian)) {
            return *eastAsian;
        }
    }
    return character.size() > 1 ? FaceFor(character.front()) : fallback;
}
