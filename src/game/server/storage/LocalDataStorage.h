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

private:
    std::filesystem::path basePersistentDataPath;
};
