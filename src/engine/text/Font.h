#pragma once

#include <string>
#include <string_view>
#include <vector>

class Typeface;

/// A font of the interface: "Bold", "Medium", or "International" for scripts that the first two lack.
/// The fonts last as long as the engine runs. A letter that a font lacks comes from the font of its script where it
/// has one (Thai, the Indic scripts, Khmer, Lao, Myanmar, Georgian, Armenian, Ethiopic), then from "International",
/// a font of marks and other alphabets, and the fonts of Chinese, Japanese and Korean, when they are installed. Each
/// is opened the first time that a text needs it.
class Font {
public:
    Font(std::string name, std::string file);

    static std::vector<Font*> All();
    /// Null when there is none of that name.
    static Font* Find(std::string_view name);
    static Font& Default();
    /// Changes whenever a font is given another replacement.
    static int Version();

    const std::string& Name() const { return name; }
    /// The font that draws in this one's place, or null.
    Font* Replacement() const { return replacement; }
    void SetReplacement(Font* font);
    /// The outlines that draw a letter in this font.
    Typeface& FaceFor(char32_t letter) const;
    /// The outlines that draw every letter of a character as a reader sees it, a letter and its marks, where one font
    /// has them all; else those of its first letter.
    Typeface& FaceFor(std::u32string_view character) const;

private:
    std::string name;
    std::string file;
    Font* replacement = nullptr;
};
