/*
 * Opens system libraries on demand and looks up functions in them by name. Every lookup passes
 * through one locked table of handles, which are never closed, so addresses already given out stay
 * valid.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace {

/// By file, for the whole process.
void* Open(const char* fileName) {
    static std::mutex opening;
    static std::map<std::string, void*, std::less<>> opened;
    const std::lock_guard lock(opening);
    // The reference points into the map. After a failed open it stays null, so the next call tries
    // again.
    void*& handle = opened[fileName];
    if (!handle) {
        handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            throw std::runtime_error("The library " + std::string(fileName) +
                                     " cannot be opened: " + (why ? why : "unknown"));
        }
    }
    return handle;
}

}  // namespace

bool SharedLibrary::IsInMemory(const char* fileName) {
    // RTLD_NOLOAD yields a handle only when the library is already loaded; that handle counts as a
    // use, which dlclose gives back.
    void* handle = dlopen(fileName, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) {
        dlclose(handle);
    }
    return handle != nullptr;
}

void* SharedLibrary::Address(const char* name) const {
    void* handle = Open(fileName);
    dlerror();
    void* address = dlsym(handle, name);
    if (!address) {
        throw std::runtime_error("The library " + std::string(fileName) + " has no " + name);
    }
    return address;
}
