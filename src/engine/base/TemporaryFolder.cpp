/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents
 * on destruction.
 */
#include "engine/base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pellbrook-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so failures to delete are dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
