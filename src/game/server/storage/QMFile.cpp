/*
 * Turns lines of UTF-8 text into the bytes of a file and back, with UTF-16 in either byte order as
 * an alternative. Writing puts a byte-order mark before the text, encodes it and hands the bytes
 * to Files. Reading checks the size, loads the whole file, lets a mark choose the decoder and then
 * splits the text. Nothing is kept between calls.
 */
#include "game/server/storage/QMFile.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace QMFile {

namespace {

// Kept as UTF-8 text, so that Encode can turn it into the mark of each encoding: EF BB BF, FF FE
// or FE FF.
constexpr std::string_view kByteOrderMark = "\uFEFF";

std::string Encode(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        return std::string(text);
    }
    std::string bytes;
    // Works on UTF-16 units, not characters, so a character beyond U+FFFF gives two units and four
    // bytes. U+20AC becomes AC 20 in little endian and 20 AC in big endian.
    for (const char16_t unit : ToUtf16(text)) {
        const auto low = static_cast<char>(unit);
        const auto high = static_cast<char>(unit >> 8);
        bytes += encoding == Encoding::Utf16BigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Decode(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        return ToValidUtf8(bytes);
    }
    std::u16string units;
    // Takes two bytes at a time; an odd byte at the end is dropped.
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // Goes through an unsigned byte, because a negative char would be sign-extended and spoil
        // the other half of the unit.
        const auto first = static_cast<std::uint8_t>(bytes[0]);
        const auto second = static_cast<std::uint8_t>(bytes[1]);
        units +=
            static_cast<char16_t>(encoding == Encoding::Utf16BigEndian ? first << 8 | second : second << 8 | first);
    }
    return FromUtf16(units);
}

}  // namespace

void WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines, Encoding encoding) {
    // The mark goes in before encoding, so it comes out in the same byte order as the text. An
    // empty list still gives a file with the mark alone.
    std::string text(kByteOrderMark);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    WriteAllBytes(path, Encode(text, encoding));
}

std::vector<std::string> ReadAllLines(const std::filesystem::path& path, Encoding encoding) {
    const std::string text = DecodeText(ReadAllBytes(path), encoding);
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty();) {
        // Without a line break ahead, find_first_of gives npos, and the minimum makes the rest of
        // the text the last line.
        const std::size_t length = std::min(rest.find_first_of("\r\n"), rest.size());
        lines.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
        // Takes CR LF as one break, otherwise one character, or nothing at the end. "a\r\n\r\nb\n"
        // gives "a", "" and "b": blank lines stay, but the final break adds no line.
        rest.remove_prefix(rest.starts_with("\r\n") ? 2 : std::min<std::size_t>(rest.size(), 1));
    }
    return lines;
}

void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
    if (!Files::Write(path, bytes)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

std::string ReadAllBytes(const std::filesystem::path& path) {
    // Checked before loading, so an oversized file is never brought into memory. A size of exactly
    // 2147483647 bytes still passes.
    if (std::filesystem::file_size(path) > std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error("IO.IO_FileTooLong2GB");
    }
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    return std::move(*bytes);
}

std::string DecodeText(std::string_view bytes, Encoding encoding) {
    for (const Encoding marked : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
        // Each mark is compared in its encoded form and cut off, so it doesn't end up in the first
        // line.
        if (const std::string mark = Encode(kByteOrderMark, marked); bytes.starts_with(mark)) {
            return Decode(bytes.substr(mark.size()), marked);
        }
    }
    return Decode(bytes, encoding);
}

}  // namespace QMFile
