#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "game/server/saves/BinaryStream.h"

#include <string>
#include <string_view>
#include <vector>

class Description;
namespace Item {
class BaseItem;
}

/// The binary forms of the values that many saved objects share. Data that cannot be read throws a DataError.
namespace Utils::BinarySaveUtils {

void WriteDescription(const Description* description, BinaryWriter& writer);
/// Null when none was written, or when no description has the id any more.
Description* ReadDescription(BinaryReader& reader);

void WriteItem(Item::BaseItem& item, BinaryWriter& writer);
Ptr<Item::BaseItem> ReadItem(BinaryReader& reader);

void WriteDateTime(DateTime time, BinaryWriter& writer);
DateTime ReadDateTime(BinaryReader& reader);

void WriteIntList(const std::vector<int>& list, BinaryWriter& writer);
std::vector<int> ReadIntList(BinaryReader& reader);
void WriteStringList(const std::vector<std::string>& list, BinaryWriter& writer);
std::vector<std::string> ReadStringList(BinaryReader& reader);

/// Blocks are compressed as one bzip2 stream, which runs to the end of the data.
std::string CompressBytes(std::string_view bytes);
std::string DecompressBytes(std::string_view bytes);
void WriteCompressedBytes(std::string_view bytes, BinaryWriter& writer);
std::string ReadCompressedBytes(BinaryReader& reader);

std::string ReadAllRemainingBytes(BinaryReader& reader);
/// At most `count` bytes; never fails for lack of data.
std::string TryReadBytes(BinaryReader& reader, int count);

/// A repeating-key XOR, which is its own inverse. It hides a file from a casual look and no more.
std::string SimpleReversibleEncrypt(std::string_view bytes, std::string_view key);
/// The low eight bits of each character.
std::string ConvertStringToByteArray(std::string_view text);

}  // namespace Utils::BinarySaveUtils
