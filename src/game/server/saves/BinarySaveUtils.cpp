/*
 * Gives descriptions, items, dates, lists and compressed blocks their form in a save, on top of
 * BinaryWriter and BinaryReader. Each Write function has a Read function that takes the same
 * fields in the same order, so a change to one needs the same change in the other. Lists carry
 * their count in front, while a compressed block carries no length and runs to the end of the
 * data.
 */
#include "game/server/saves/BinarySaveUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/Compression.h"
#include "engine/base/Text.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/BaseItem.h"

#include <algorithm>

namespace Utils::BinarySaveUtils {

namespace {

// Written in place of an id, so a description that had this id would be read back as null.
constexpr int kNoDescription = -1;

// A saved date is one 64-bit number: the low 62 bits hold the ticks and the top two the kind. With
// neither bit set the kind is unspecified.
constexpr std::uint64_t kUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = kUtcBit - 1;

}  // namespace

void WriteDescription(const Description* description, BinaryWriter& writer) {
    writer.WriteInt32(description ? description->id : kNoDescription);
}

Description* ReadDescription(BinaryReader& reader) {
    const int id = reader.ReadInt32();
    return id == kNoDescription ? nullptr : DescriptionDatabase::FindDescription(id);
}

void WriteItem(Item::BaseItem& item, BinaryWriter& writer) {
    // The description goes first because ReadItem needs it to create the object that then reads
    // the rest.
    WriteDescription(item.description, writer);
    item.WriteSaveData(writer);
}

Ptr<Item::BaseItem> ReadItem(BinaryReader& reader) {
    auto* description = As<ItemDescription>(ReadDescription(reader));
    // Covers no description, an id that is no longer known, and a description that is not an
    // item's. The item's data have no length, so they could not be skipped.
    if (!description) {
        throw DataError("A saved item has no item description");
    }
    Ptr<Item::BaseItem> item = description->CreateItem();
    item->ReadSaveData(reader);
    return item;
}

void WriteDateTime(DateTime time, BinaryWriter& writer) {
    auto bits = static_cast<std::uint64_t>(time.Ticks());
    if (time.Kind() == DateTimeKind::Utc) {
        bits |= kUtcBit;
    } else if (time.Kind() == DateTimeKind::Local) {
        // Saved as the same instant in UTC, so that it survives a change of zone. That can lie before the year 1.
        bits = ((bits - static_cast<std::uint64_t>(Clock::UtcOffset(time).Ticks())) & kTicksMask) | kLocalBit;
    }
    writer.WriteInt64(static_cast<std::int64_t>(bits));
}

DateTime ReadDateTime(BinaryReader& reader) {
    const auto bits = static_cast<std::uint64_t>(reader.ReadInt64());
    std::uint64_t ticks = bits & kTicksMask;
    DateTimeKind kind = bits & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    const auto maxTicks = static_cast<std::uint64_t>(DateTime::Max().Ticks());
    if (bits & kLocalBit) {
        // A local time near the year 1 can fall below zero in UTC and wrap round. With ticks 100
        // and an offset of 300, the writer stores 2^62 - 200. That lies within a day of the top,
        // so the offset is looked up at tick 0, and adding 300 under the mask gives 100 again.
        const bool hasWrapped = ticks > kTicksMask - TimeSpan::kTicksPerDay;
        // Clamped for the lookup of the offset alone; ticks itself keeps its value for the range
        // check below.
        const DateTime instant =
            DateTime::FromTicks(hasWrapped ? 0 : static_cast<std::int64_t>(std::min(ticks, maxTicks)));
        ticks = (ticks + static_cast<std::uint64_t>(Clock::UtcOffset(instant).Ticks())) & kTicksMask;
        kind = DateTimeKind::Local;
    }
    // The mask lets through values beyond the last date, so the range is checked after the offset
    // has been added.
    if (ticks > maxTicks) {
        throw DataError("A saved date is out of range");
    }
    return DateTime::FromTicks(static_cast<std::int64_t>(ticks), kind);
}

void WriteIntList(const std::vector<int>& list, BinaryWriter& writer) {
    writer.WriteInt32(static_cast<int>(list.size()));
    for (const int value : list) {
        writer.WriteInt32(value);
    }
}

std::vector<int> ReadIntList(BinaryReader& reader) {
    std::vector<int> list;
    // A zero or negative count gives an empty list. No memory is reserved from the count, so one
    // that is too large ends in the reader's DataError when the data run out.
    for (int left = reader.ReadInt32(); left > 0; --left) {
        list.push_back(reader.ReadInt32());
    }
    return list;
}

void WriteStringList(const std::vector<std::string>& list, BinaryWriter& writer) {
    // Counts the texts, not their bytes; each text carries its own length.
    writer.WriteInt32(static_cast<int>(list.size()));
    for (const std::string& text : list) {
        writer.WriteString(text);
    }
}

std::vector<std::string> ReadStringList(BinaryReader& reader) {
    std::vector<std::string> list;
    for (int left = reader.ReadInt32(); left > 0; --left) {
        list.push_back(reader.ReadString());
    }
    return list;
}

std::string CompressBytes(std::string_view bytes) {
    return CompressBzip2(bytes);
}

std::string DecompressBytes(std::string_view bytes) {
    return DecompressBzip2(bytes);
}

void WriteCompressedBytes(std::string_view bytes, BinaryWriter& writer) {
    writer.WriteBytes(CompressBytes(bytes));
}

// Takes all that is left, so nothing can be read after it.
std::string ReadCompressedBytes(BinaryReader& reader) {
    return DecompressBytes(ReadAllRemainingBytes(reader));
}

std::string ReadAllRemainingBytes(BinaryReader& reader) {
    return reader.ReadBytes(reader.Remaining());
}

std::string TryReadBytes(BinaryReader& reader, int count) {
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. Asking
    // for 10 bytes with 4 left gives 4.
    return reader.ReadBytes(std::min(static_cast<std::size_t>(std::max(count, 0)), reader.Remaining()));
}

std::string SimpleReversibleEncrypt(std::string_view bytes, std::string_view key) {
    const std::string keyBytes = ConvertStringToByteArray(key);
    std::string scrambled(bytes);
    // An empty key leaves the bytes unchanged, and would make the remainder below a division by
    // zero.
    if (keyBytes.empty()) {
        return scrambled;
    }
    for (std::size_t index = 0; index < scrambled.size(); ++index) {
        // The key starts over at its end: with three key bytes, index 3 uses byte 0 again.
        scrambled[index] ^= keyBytes[index % keyBytes.size()];
    }
    return scrambled;
}

std::string ConvertStringToByteArray(std::string_view text) {
    std::string bytes;
    for (const char16_t character : ToUtf16(text)) {
        // Works on UTF-16 units, so U+0141 becomes 0x41, the same byte as "A", and a character
        // outside the basic plane gives two bytes.
        bytes.push_back(static_cast<char>(character));
    }
    return bytes;
}

}  // namespace Utils::BinarySaveUtils
