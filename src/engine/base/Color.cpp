/*
 * Turns text into colours, from hexadecimal digits or from a palette that is read once, at the
 * first lookup by name. Named and ParseField share that palette but fail differently: Named logs
 * and gives a colour that stands out, while ParseField returns false and leaves the value as it
 * was.
 */
#include "engine/base/Color.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

#include <charconv>
#include <map>

namespace {

using Palette = std::map<std::string, Color, std::less<>>;

/// A value is a hexadecimal colour or the name of an earlier one.
Palette LoadPalette() {
    Palette palette;
    try {
        for (const XmlElement& entry : XmlElement::Load(Files::AssetsFolder() / "palette.xml").Children("color")) {
            const std::string value = entry.AttributeOr("value");
            // Entries are taken in file order, so a value can name only a colour above it. A name
            // further down is tried as hexadecimal and, failing that, logged and skipped.
            const std::optional<Color> color = palette.contains(value) ? palette[value] : Color::FromHex(value);
            if (!color) {
                Log::Failure("{}: \"{}\" is not a colour", entry.Location(), value);
                continue;
            }
            palette[entry.AttributeOr("name")] = *color;
        }
    } catch (const DataError& error) {
        // Whatever was read before the error stays in the palette.
        Log::Failure("{}", error.what());
    }
    return palette;
}

std::optional<Color> FindInPalette(std::string_view name) {
    static const Palette palette = LoadPalette();
    const auto found = palette.find(name);
    return found == palette.end() ? std::nullopt : std::optional(found->second);
}

int ToByte(float channel) {
    // The clamp keeps each channel to two digits in ToHex: 0.2 becomes 51, written 33, and 1.5
    // becomes 255, written FF.
    return RoundToInt(Clamp01(channel) * 255);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    constexpr std::size_t kOpaqueDigits = 6;
    constexpr std::size_t kDigitsWithAlpha = 8;
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    if (text.size() != kOpaqueDigits && text.size() != kDigitsWithAlpha) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a digit, so "12G456" ends early and is
    // refused.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (text.size() == kOpaqueDigits) {
        return FromRgb(bits);
    }
    // The alpha is the lowest byte: "FF000080" gives FF0000 for the colour and 128 / 255, about
    // 0.5, for alpha.
    return FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

Color Color::Named(std::string_view name) {
    if (const std::optional<Color> color = FindInPalette(name)) {
        return *color;
    }
    Log::Failure("The palette has no colour \"{}\"", name);
    return {1, 0, 1, 1};
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

Color Lerp(const Color& from, const Color& to, float t) {
    return from + (to - from) * Clamp01(t);
}

bool ParseField(std::string_view text, Color& value) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.empty() || words.size() > 2) {
        return false;
    }
    // Digits need their '#' here, so a name made only of the letters A to F is still looked up as
    // a name.
    const std::optional<Color> color = words[0].starts_with('#') ? Color::FromHex(words[0]) : FindInPalette(words[0]);
    if (!color) {
        return false;
    }
    // A second word replaces the colour's own alpha and does not multiply it.
    const std::optional<float> alpha = words.size() == 2 ? ParseFloat(words[1]) : color->a;
    if (!alpha) {
        return false;
    }
    value = color->WithAlpha(*alpha);
    return true;
}
