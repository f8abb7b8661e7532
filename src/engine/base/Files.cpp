#include "engine/base/Files.h"

#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>

namespace Files {
namespace {

namespace fs = std::filesystem;

struct DataFolderChoice {
    std::mutex mutex;
    Path folder;
};

DataFolderChoice& ChosenDataFolder() {
    static DataFolderChoice choice;
    return choice;
}

const Path& ProgramFolder() {
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteThrough(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return LastError();
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fdatasync(descriptor) == 0 ? std::error_code() : LastError();
}

std::error_code WriteAtomically(const Path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
    }
    if (error) {
        return error;
    }
    // mkstemp makes the file readable by its owner only.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return LastError();
    }
    error = WriteThrough(descriptor, bytes);
    close(descriptor);
    if (!error) {
        fs::rename(draft, file, error);
    }
    if (error) {
        std::remove(draft.c_str());
    }
    return error;
}

}  // namespace

Path AssetsFolder() {
    return ProgramFolder() / "assets";
}

Path PackedFolder() {
    return ProgramFolder() / "packed";
}

Path DataFolder() {
    DataFolderChoice& choice = ChosenDataFolder();
    const std::scoped_lock lock(choice.mutex);
    if (choice.folder.empty()) {
        static const TemporaryFolder standIn;
        return standIn.Path();
    }
    return choice.folder;
}

Path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && Path(dataHome).is_absolute()) {
        return Path(dataHome) / "pellbrook";
    }
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/pellbrook";
}

void SetDataFolder(const Path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    const Path probe = folder / ".writable";
    if (!error) {
        error = WriteAtomically(probe, "");
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    Remove(probe);
    const std::scoped_lock lock(ChosenDataFolder().mutex);
    ChosenDataFolder().folder = fs::absolute(folder);
}

std::optional<Path> Inside(const Path& folder, std::string_view relative) {
    const Path path = Path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || path == "." || *path.begin() == ".." ||
        relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return folder / path;
}

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ReadAsset(std::string_view relative) {
    const std::optional<Path> file = Inside(AssetsFolder(), relative);
    return file ? Read(*file) : std::nullopt;
}

bool Write(const Path& file, std::string_view bytes) {
    const std::error_code error = WriteAtomically(file, bytes);
    if (error) {
        Log::Warning("Cannot write {}: {}", file.string(), error.message());
    }
    return !error;
}

bool Remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && (extension.empty() || entry->path().extension() == extension)) {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace Files
