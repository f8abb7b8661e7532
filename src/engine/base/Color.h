#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An sRGB colour with straight alpha, each channel from 0 to 1. It starts as opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        constexpr float kFull = 255;
        return {static_cast<float>(red) / kFull, static_cast<float>(green) / kFull, static_cast<float>(blue) / kFull,
                static_cast<float>(alpha) / kFull};
    }

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return FromBytes(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                         static_cast<int>(rgb & 0xFF));
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// From "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// A colour of assets/palette.xml. An unknown name logs a failure and gives magenta.
    static Color Named(std::string_view name);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "RRGGBB", as label mark-up wants it.
    std::string ToHex() const;

    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    bool operator==(const Color&) const = default;
};

/// Clamps t to [0, 1].
Color Lerp(const Color& from, const Color& to, float t);

/// "#RRGGBB", "#RRGGBBAA" or a name from assets/palette.xml, which may be followed by an alpha: "ink 0.4".
bool ParseField(std::string_view text, Color& value);
