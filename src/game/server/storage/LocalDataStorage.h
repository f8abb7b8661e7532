#pragma once

#include "game/server/storage/DataStorage.h"

#include <filesystem>

/// Keeps each blob as a file in the data folder. A write replaces the whole file or leaves it as it was.
///
/// Lines and texts are plain files, and a failure to write, list or delete them throws. A file of bytes holds a flag
/// byte, a checksum and the scrambled payload.
class LocalDataStorage : public DataStorage {
public:
    LocalDataStorage();

    void WriteAllBytes(std::string_view name, std::string_view bytes) override;
    void WriteAllLines(std::string_view name, const Lines& lines) override;
    void WriteAllText(std::string_view name, std::string_view text) override;
    std::optional<Lines> ReadAllLines(std::string_view name) override;
    std::optional<std::string> ReadAllText(std::string_view name) override;
    std::optional<std::string> ReadAllBytes(std::string_view name) override;
    void Delete(std::string_view name) override;

    std::filesystem::path GetFilePath(std::string_view name) const;

    /// The file that holds these bytes, and back. A damaged file gives none.
    static std::string Pack(std::string_view bytes);
    static std::optional<std::string> Unpack(std::string file);

    /// The 20 bytes of the SHA-1 digest.
    static std::string ComputeSHA1(std::string_view bytes);
    /// Two absent checksums are the same; an absent one is unlike any other.
    static bool CompareChecksum(const std::optional<std::string>& a, const std::optional<std::string>& b);
    /// Replaces the file whole, through a draft beside it. A failure is logged, and the old file stays as it was.
    static void WriteBytesToFile(std::string_view bytes, const std::filesystem::path& path);

private:
    std::filesystem::path basePersistentDataPath;
};
