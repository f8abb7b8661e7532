#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Appends little-endian values to a block of bytes.
class BinaryWriter {
public:
    void WriteByte(std::uint8_t value);
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    /// The length in bytes, seven bits to a byte, then the UTF-8 text.
    void WriteString(std::string_view text);
    /// Just the bytes, without their length.
    void WriteBytes(std::string_view block);

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Reads what a BinaryWriter wrote. Reading past the end throws a DataError.
class BinaryReader {
public:
    explicit BinaryReader(std::string bytes);

    std::uint8_t ReadByte();
    bool ReadBool();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    std::string ReadString();
    std::string ReadBytes(std::size_t count);

    std::size_t Remaining() const { return bytes.size() - position; }
    bool IsAtEnd() const { return Remaining() == 0; }

private:
    std::string_view Take(std::size_t count);

    std::string bytes;
    std::size_t position = 0;
};
