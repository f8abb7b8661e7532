#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// Eight bits a channel, with straight alpha.
struct Pixel {
    static Pixel From(const Color& color);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A picture in memory. Row 0 is the top one.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// From PNG or JPEG; none for anything else, for damaged data and for an absurd size.
    static std::optional<Image> Decode(std::string_view bytes);
    static std::optional<Image> Load(const std::filesystem::path& file);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;
    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    /// Replaces the pixels from (x, y) on; what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    /// What lies outside this picture comes out transparent.
    Image Cropped(int x, int y, int newWidth, int newHeight) const;
    /// Averages the area under each new pixel, so shrinking is smooth.
    Image Resized(int newWidth, int newHeight) const;

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
