/*
 * Keeps each name as a file in the data folder. Bytes get a wrapper: a byte of flags, the
 * checksum's length, the checksum and the scrambled payload, which reading undoes as the flags
 * direct. Lines and texts are stored without it, so a name must be read by the same kind of call
 * that wrote it.
 */
#include "game/server/storage/LocalDataStorage.h"

#include "engine/base/DataError.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/storage/QMFile.h"

#include <utility>

namespace {

// Separate bits, so that they combine: Pack writes 2 | 4 = 6. They are part of the file format,
// and new values would make existing files unreadable. Pack does not set this one, but the reader
// still honours it.
constexpr std::uint8_t kCompressed = 1;
constexpr std::uint8_t kScrambled = 2;
constexpr std::uint8_t kHasChecksum = 4;

// Applying this twice gives the original bytes back, so Pack and ReadPayload both use it.
std::string Scramble(std::string_view bytes) {
    return Utils::BinarySaveUtils::SimpleReversibleEncrypt(bytes, GameConstants::LOCAL_DATA_ENCRYPTION_KEY.Get());
}

std::optional<std::string> ReadPayload(BinaryReader& reader) {
    const std::uint8_t flags = reader.ReadByte();
    std::optional<std::string> checksum;
    if (flags & kHasChecksum) {
        // The inner read runs first and gives the length of the checksum that follows.
        checksum = reader.ReadBytes(reader.ReadByte());
    }
    std::string payload = Utils::BinarySaveUtils::ReadAllRemainingBytes(reader);
    // The order matters: scrambling is the outer layer, so it has to come off before the bytes can
    // be decompressed.
    if (flags & kScrambled) {
        payload = Scramble(payload);
    }
    if (flags & kCompressed) {
        payload = Utils::BinarySaveUtils::DecompressBytes(payload);
    }
    // The checksum is that of the plain bytes, so it can be compared only after both steps. A file
    // without the flag is accepted unchecked.
    if (checksum && !LocalDataStorage::CompareChecksum(checksum, LocalDataStorage::ComputeSHA1(payload))) {
        return std::nullopt;
    }
    return payload;
}

}  // namespace

LocalDataStorage::LocalDataStorage() : basePersistentDataPath(Files::DataFolder()) {}

std::filesystem::path LocalDataStorage::GetFilePath(std::string_view name) const {
    return basePersistentDataPath / name;
}

std::string LocalDataStorage::Pack(std::string_view bytes) {
    const std::string checksum = ComputeSHA1(bytes);
    BinaryWriter writer;
    writer.WriteByte(kScrambled | kHasChecksum);
    // The length has to fit in one byte, which a SHA-1 does, at 20 bytes raw or 40 as hex digits.
    writer.WriteByte(static_cast<std::uint8_t>(checksum.size()));
    writer.WriteBytes(checksum);
    writer.WriteBytes(Scramble(bytes));
    return writer.Bytes();
}

std::optional<std::string> LocalDataStorage::Unpack(std::string file) {
    try {
        BinaryReader reader(std::move(file));
        return ReadPayload(reader);
    } catch (const DataError&) {
        // A DataError ends as none, the same result as a checksum that does not match.
        return std::nullopt;
    }
}

std::string LocalDataStorage::ComputeSHA1(std::string_view bytes) {
    return Sha1(bytes);
}

bool LocalDataStorage::CompareChecksum(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a == b;
}

void LocalDataStorage::WriteBytesToFile(std::string_view bytes, const std::filesystem::path& path) {
    // A failure is logged there, and callers go on with the old file.
    Files::Write(path, bytes);
}

void LocalDataStorage::WriteAllBytes(std::string_view name, std::string_view bytes) {
    WriteBytesToFile(Pack(bytes), GetFilePath(name));
}

std::optional<std::string> LocalDataStorage::ReadAllBytes(std::string_view name) {
    std::optional<std::string> file = Files::Read(GetFilePath(name));
    return file ? Unpack(std::move(*file)) : std::nullopt;
}

void LocalDataStorage::WriteAllLines(std::string_view name, const Lines& lines) {
    QMFile::WriteAllLines(GetFilePath(name), lines);
}

std::optional<DataStorage::Lines> LocalDataStorage::ReadAllLines(std::string_view name) {
    const Files::Path path = GetFilePath(name);
    // Only a missing file gives none; one that exists gives whatever lines it has.
    return Files::Exists(path) ? std::optional(QMFile::ReadAllLines(path)) : std::nullopt;
}

void LocalDataStorage::WriteAllText(std::string_view name, std::string_view text) {
    QMFile::WriteAllBytes(GetFilePath(name), text);
}

std::optional<std::string> LocalDataStorage::ReadAllText(std::string_view name) {
    const std::optional<std::string> file = Files::Read(GetFilePath(name));
    return file ? std::optional(QMFile::DecodeText(*file)) : std::nullopt;
}

void LocalDataStorage::Delete(std::string_view name) {
    // Removing a name that has no file does nothing, but other failures throw a filesystem_error.
    std::filesystem::remove(GetFilePath(name));
}
