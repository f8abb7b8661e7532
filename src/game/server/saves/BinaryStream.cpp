/*
 * Encodes numbers and texts as little-endian bytes and decodes them again. The writer's methods
 * append to one growing string. The reader's all go through Take, which checks the remaining
 * length and moves the position, so no other method needs a bounds check. The data carry no type
 * marks, and the caller must read in the order of writing.
 */
#include "game/server/saves/BinaryStream.h"

#include "engine/base/DataError.h"

#include <bit>
#include <utility>

namespace {

constexpr int kLengthBitsPerByte = 7;
// Five bytes of seven bits hold 35 bits, enough for any 32-bit length.
constexpr int kMaxLengthBytes = 5;
constexpr std::uint8_t kMoreLengthBytes = 0x80;

// The lowest byte goes first, since each cast keeps the low eight bits: 0x0102 in four bytes
// becomes 02 01 00 00.
void AppendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) {
        bytes.push_back(static_cast<char>(value >> (8 * index)));
    }
}

std::uint64_t FromLittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // The cast to an unsigned byte matters where char is signed: 0x80 would otherwise extend
        // its sign over the higher bytes.
        value |= std::uint64_t{static_cast<std::uint8_t>(bytes[index])} << (8 * index);
    }
    return value;
}

}  // namespace

void BinaryWriter::WriteByte(std::uint8_t value) {
    bytes.push_back(static_cast<char>(value));
}

void BinaryWriter::WriteBool(bool value) {
    WriteByte(value ? 1 : 0);
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), sizeof(value));
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    AppendLittleEndian(bytes, static_cast<std::uint64_t>(value), sizeof(value));
}

void BinaryWriter::WriteFloat(float value) {
    // Stores the bit pattern, so the value is not rounded.
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // The lowest seven bits go first, and the top bit says that more follow. A length of 300 is
    // written as AC 02.
    for (; length >= kMoreLengthBytes; length >>= kLengthBitsPerByte) {
        WriteByte(static_cast<std::uint8_t>(length | kMoreLengthBytes));
    }
    WriteByte(static_cast<std::uint8_t>(length));
    WriteBytes(text);
}

void BinaryWriter::WriteBytes(std::string_view block) {
    bytes.append(block);
}

BinaryReader::BinaryReader(std::string bytes) : bytes(std::move(bytes)) {}

std::uint8_t BinaryReader::ReadByte() {
    return static_cast<std::uint8_t>(Take(1).front());
}

bool BinaryReader::ReadBool() {
    return ReadByte() != 0;
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(FromLittleEndian(Take(sizeof(std::int32_t))));
}

std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(FromLittleEndian(Take(sizeof(std::int64_t))));
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

std::string BinaryReader::ReadString() {
    std::size_t length = 0;
    for (int index = 0; index < kMaxLengthBytes; ++index) {
        const std::uint8_t byte = ReadByte();
        // Undoes the writer's split: AC gives 44, and 02 shifted by seven gives 256, together 300.
        length |= static_cast<std::size_t>(byte & ~kMoreLengthBytes) << (index * kLengthBitsPerByte);
        if (!(byte & kMoreLengthBytes)) {
            return ReadBytes(length);
        }
    }
    // Reached when the fifth byte still announces another one.
    throw DataError("The length of a saved text is malformed");
}

std::string BinaryReader::ReadBytes(std::size_t count) {
    return std::string(Take(count));
}

// The view points into the reader's own buffer, so it must not outlive the reader; ReadBytes
// copies it for that reason.
std::string_view BinaryReader::Take(std::size_t count) {
    // Compared with what remains, because position + count could overflow. A failed read leaves
    // the position where it was.
    if (count > Remaining()) {
        throw DataError("The saved data end too early");
    }
    const std::string_view taken = std::string_view(bytes).substr(position, count);
    position += count;
    return taken;
}
