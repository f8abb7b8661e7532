/*
 * Turns PNG and JPEG bytes into a plain grid of RGBA pixels and back, and pastes, crops and
 * rescales such grids. Decoding checks the size claimed in the header first, then lets SDL_image
 * unpack the bytes and copies the result row by row. PNG output is deflated with zlib and framed
 * chunk by chunk here, while JPEG output goes through SDL_image into a string. Resizing works out
 * one window of old pixels for each new column and row, then averages over each pair of windows.
 * Decoding and encoding report failure by an empty optional or string.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Math.h"

namespace {

// A header that claims a longer side is turned down before SDL_image sees the bytes. At the limit,
// 8192 by 8192 pixels of 4 bytes take 256 MiB.
constexpr std::uint32_t kLargestSide = 8192;
constexpr int kBitsPerPixel = 32;
constexpr float kFull = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes past the end count as 0, so callers can read from a header that is cut short without
// checking first. The bytes 01 02 give 1 * 256 + 2 = 258. A length above 4 would shift the first
// bytes out of the result.
std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        // Where char is signed, a byte such as 0xFF would widen to a negative number and set all
        // the upper bits, hence the cast.
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    }
    return value;
}

// Both read the longer side from the header, so that a few bytes cannot claim gigabytes.
std::optional<std::uint32_t> LongerSideOfPng(std::string_view bytes) {
    // The signature takes 8 bytes, the first chunk's length 4 and its type 4; the width and the
    // height follow.
    constexpr std::size_t kWidthAt = 16;
    if (!bytes.starts_with("\x89PNG")) {
        return std::nullopt;
    }
    return std::max(ReadBigEndian(bytes, kWidthAt, 4), ReadBigEndian(bytes, kWidthAt + 4, 4));
}

std::optional<std::uint32_t> LongerSideOfJpeg(std::string_view bytes) {
    // The frames whose header is read for a size: baseline, extended sequential and progressive. A
    // range test would not do, as 0xC4 marks Huffman tables.
    constexpr std::string_view kFrameMarkers = "\xC0\xC1\xC2";
    // Counted from the marker's 0xFF: two marker bytes, two of length and one of sample precision
    // come before the height.
    constexpr std::size_t kHeightAt = 5;
    if (!bytes.starts_with("\xFF\xD8")) {
        return std::nullopt;
    }
    // A segment's length counts its own two bytes but not the marker's, hence the 2 added. A
    // segment at 2 with length 16 leads to 20. Even a length of 0 moves on by 2, so the walk ends.
    for (std::size_t at = 2; at + 1 < bytes.size() && bytes[at] == '\xFF'; at += 2 + ReadBigEndian(bytes, at + 2, 2)) {
        if (kFrameMarkers.find(bytes[at + 1]) != std::string_view::npos) {
            return std::max(ReadBigEndian(bytes, at + kHeightAt, 2), ReadBigEndian(bytes, at + kHeightAt + 2, 2));
        }
    }
    return std::nullopt;
}

// `save` gets the surface and the sink, and returns 0 on success as SDL_image's savers do. An
// empty picture or a failed save gives an empty string, even if some bytes were already written.
template <class Save>
std::string Encode(const Image& image, Save save) {
    if (image.IsEmpty()) {
        return {};
    }
    const int pitch = image.Width() * static_cast<int>(sizeof(Pixel));
    // The surface borrows the image's pixels instead of copying them, and freeing it leaves them
    // alone. SDL asks for a mutable pointer, hence the const_cast; `save` must only read.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Data()), image.Width(), image.Height(),
                                           kBitsPerPixel, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    // A write-only stream on the stack that appends to `bytes`. It has no close function, so
    // `save` must not ask SDL to free it. Seeking reports failure, and returning the full `count`
    // tells SDL that everything was written.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return surface && save(surface.get(), &sink) == 0 ? bytes : std::string();
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(value >> shift & 0xFF));
    }
}

// The length counts only the data, while the checksum covers the type and the data.
void AppendChunk(std::string& bytes, std::string_view type, std::string_view data) {
    AppendBigEndian(bytes, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = bytes.size();
    bytes.append(type).append(data);
    // Taken after the append, which may move the string's buffer; that is also why the start is
    // kept as an index.
    const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + typeAt);
    AppendBigEndian(bytes, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(bytes.size() - typeAt))));
}

/// The rows deflated as they stand, each after the byte that says it is not filtered. A screenshot's flat grounds pack
/// as small so as with a filter chosen for each row, in a third of the time: a few hundredths of a second for a
/// picture of the whole screen rather than a tenth or more.
std::optional<std::string> DeflatedRows(const Image& image) {
    // The lowest level that packs a screenshot no larger than filtered rows at zlib's usual level do.
    constexpr int kLevel = 4;
    // A positive window size makes zlib write its own header and trailer, which PNG expects around
    // the deflated data.
    constexpr int kWindowBits = 15;
    constexpr int kMemoryLevel = 8;
    constexpr std::size_t kChunkBytes = 1 << 16;
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    std::string packed;
    std::string chunk(kChunkBytes, '\0');
    // Feeds one piece of input to the stream and moves all the output that it yields into
    // `packed`. The stream keeps its state between calls, so the rows form one continuous run of
    // data.
    const auto deflateAll = [&](const void* data, std::size_t size, int flush) {
        stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
        stream.avail_in = static_cast<uInt>(size);
        int status = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) {
                return false;
            }
            // A full chunk may mean that more output is waiting, so the loop goes round again. If
            // nothing was left after all, deflate reports Z_BUF_ERROR, which is harmless and
            // leaves the chunk unused.
            packed.append(chunk.data(), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0 || stream.avail_in > 0);
        // Only the finishing call has to reach the end of the stream; zlib may hold back the input
        // of earlier ones.
        return flush != Z_FINISH || status == Z_STREAM_END;
    };
    constexpr std::uint8_t kUnfiltered = 0;
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * sizeof(Pixel);
    bool isWhole = true;
    for (int y = 0; y < image.Height() && isWhole; ++y) {
        isWhole = deflateAll(&kUnfiltered, 1, Z_NO_FLUSH) && deflateAll(&image.At(0, y), rowBytes, Z_NO_FLUSH);
    }
    isWhole = isWhole && deflateAll(nullptr, 0, Z_FINISH);
    // Reached after a failed row too, since it frees what deflateInit2 allocated.
    deflateEnd(&stream);
    return isWhole ? std::optional(std::move(packed)) : std::nullopt;
}

/// What of each old pixel along one side a new pixel takes in: from the first, a share of each.
struct Window {
    int first = 0;
    // Entry i belongs to the old pixel first + i.
    std::vector<float> shares;
};

/// The windows of the new pixels along a side, each `reach` to either side of its centre in old pixels.
std::vector<Window> WindowsAlong(int oldSize, int newSize, float step, float reach) {
    // Shrinking 4 pixels to 2 has step 2 and reach 1, so new pixel 0 spans 0 to 2 with shares 1
    // and 1. Enlarging 2 to 4 has step 0.5 and reach 0.5, so new pixel 1 spans 0.25 to 1.25 with
    // shares 0.75 and 0.25.
    std::vector<Window> windows(newSize);
    for (int at = 0; at < newSize; ++at) {
        const float center = (static_cast<float>(at) + 0.5f) * step;
        const float from = center - reach;
        const float to = center + reach;
        Window& window = windows[at];
        // Windows are cut off at the picture's edges, so their shares may add up to less there.
        // AverageOver divides by the sum it finds, which keeps edge pixels from darkening.
        window.first = std::max(0, FloorToInt(from));
        for (int old = window.first; old < std::min(oldSize, CeilToInt(to)); ++old) {
            // The length by which the window overlaps the old pixel's span from `old` to old + 1.
            window.shares.push_back(std::min(to, old + 1.0f) - std::max(from, static_cast<float>(old)));
        }
    }
    return windows;
}

/// Each byte of a channel as Color has it.
const std::array<float, 256>& ChannelValues() {
    static const std::array<float, 256> values = [] {
        std::array<float, 256> made{};
        for (std::size_t value = 0; value < made.size(); ++value) {
            made[value] = static_cast<float>(value) / kFull;
        }
        return made;
    }();
    return values;
}

/// Colours are weighted by their alpha, so that invisible pixels leave no dark fringe.
Pixel AverageOver(const Image& image, const Window& across, const Window& down) {
    // Without columns there is no pixel to point at in the loop below; without rows the loop does
    // not run at all.
    if (across.shares.empty()) {
        return Pixel();
    }
    const std::array<float, 256>& channel = ChannelValues();
    float red = 0;
    float green = 0;
    float blue = 0;
    float weight = 0;
    float area = 0;
    for (std::size_t row = 0; row < down.shares.size(); ++row) {
        const float rowShare = down.shares[row];
        const Pixel* pixel = &image.At(across.first, down.first + static_cast<int>(row));
        for (const float columnShare : across.shares) {
            const float share = rowShare * columnShare;
            const float pixelWeight = channel[pixel->a] * share;
            red += channel[pixel->r] * pixelWeight;
            green += channel[pixel->g] * pixelWeight;
            blue += channel[pixel->b] * pixelWeight;
            weight += pixelWeight;
            area += share;
            ++pixel;
        }
    }
    // Colour is divided by the alpha-weighted sum, alpha by the plain area. An opaque red pixel
    // and an invisible one with equal shares give red 1 / 1 and alpha 1 / 2: full red at half
    // alpha. A weight of 0 would divide by zero, so it gives a transparent pixel.
    return weight > 0 ? Pixel::From({red / weight, green / weight, blue / weight, weight / area}) : Pixel();
}

}  // namespace

// Clamps each channel to 0 to 1 and rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. A
// NaN fails the comparison and becomes 0.
Pixel Pixel::From(const Color& color) {
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * kFull + 0.5f : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// Negative sizes become 0. The pixel count uses this->width and this->height because the bare
// names mean the unclamped parameters, and it relies on `pixels` being declared after both.
Image::Image(int width, int height, Pixel fill)
    : width(std::max(0, width)),
      height(std::max(0, height)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const std::optional<std::uint32_t> pngSide = LongerSideOfPng(bytes);
    const std::optional<std::uint32_t> side = pngSide ? pngSide : LongerSideOfJpeg(bytes);
    if (!side || *side > kLargestSide) {
        return std::nullopt;
    }
    // The 1 hands the stream to SDL_image, which frees it whether or not loading works.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    // Whatever layout the file had, RGBA32 puts the bytes in the order of Pixel's fields on any
    // machine.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    // Goes row by row because a surface's rows may be padded, so that pitch exceeds the width in
    // bytes.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    image.width * sizeof(Pixel));
    }
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? Decode(*bytes) : std::nullopt;
}

std::string Image::EncodePng() const {
    if (IsEmpty()) {
        return {};
    }
    const std::optional<std::string> rows = DeflatedRows(*this);
    if (!rows) {
        return {};
    }
    // Eight bits a channel of red, green, blue and alpha; deflated; rows filtered in the one way PNG knows; not
    // interlaced.
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    constexpr std::string_view kFormat("\x08\x06\x00\x00\x00", 5);
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header.append(kFormat);
    std::string bytes(kSignature);
    // Three chunks with 12 bytes of framing each and 13 bytes of header data need 49 bytes, so the
    // 64 cover them.
    bytes.reserve(rows->size() + kSignature.size() + 64);
    AppendChunk(bytes, "IHDR", header);
    AppendChunk(bytes, "IDAT", *rows);
    AppendChunk(bytes, "IEND", "");
    return bytes;
}

std::string Image::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

// When encoding fails, nothing is written and a file already there stays as it was.
bool Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && Files::Write(std::filesystem::absolute(file), bytes);
}

// Clips to both pictures. A source 4 wide pasted at x = -1 has left 0 and right 3, so its columns
// 1 to 3 land in columns 0 to 2. Alpha is copied like the colours, not blended.
void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(0, x);
    const int right = std::min(width, x + source.width);
    if (left >= right) {
        return;
    }
    for (int row = std::max(0, y); row < std::min(height, y + source.height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Image Image::Cropped(int x, int y, int newWidth, int newHeight) const {
    Image part(newWidth, newHeight);
    // Shifting the whole picture by the negated corner brings (x, y) to (0, 0), and Paste drops
    // the rest.
    part.Paste(*this, -x, -y);
    return part;
}

Image Image::Resized(int newWidth, int newHeight) const {
    Image resized(newWidth, newHeight);
    if (IsEmpty() || resized.IsEmpty()) {
        return resized;
    }
    // A plain ground, as most drawings have, needs no averaging: it gives what the average of its one pixel would.
    if (width == 1 && height == 1) {
        return Image(newWidth, newHeight, pixels[0].a > 0 ? pixels[0] : Pixel());
    }
    // Old pixels for each new one: above 1 when shrinking, below 1 when enlarging.
    const Vec2 step = Vec2(width, height) / Vec2(newWidth, newHeight);
    // A window of at least one old pixel makes enlarging bilinear.
    const Vec2 reach = glm::max(step, Vec2(1)) * 0.5f;
    // A window depends on one axis only, so each is worked out once and shared by a whole column
    // or row.
    const std::vector<Window> columns = WindowsAlong(width, newWidth, step.x, reach.x);
    const std::vector<Window> rows = WindowsAlong(height, newHeight, step.y, reach.y);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            resized.At(x, y) = AverageOver(*this, columns[x], rows[y]);
        }
    }
    return resized;
}
