#pragma once

#include <string>

/// A library of the system's that is opened when it is first called, rather than as the program starts, for what only
/// some runs need: a game without a screen never opens the window's, the sound's or the pictures' libraries, nor what
/// they pull in.
///
/// The program is not linked against such a library. Each function that it calls is defined under its own name
/// (see engine/render/MediaLibraries.cpp) and passes the call on:
///
///     SDL_Window* SDL_CreateWindow(...) { return kSdl.Find<decltype(SDL_CreateWindow)>("SDL_CreateWindow")(...); }
///
/// Any thread may call it. Once opened, a library stays open until the process ends, as a linked one would.
class SharedLibrary {
public:
    /// The file's name, as the dynamic linker looks it up ("libSDL2-2.0.so.0").
    explicit SharedLibrary(const char* fileName) : fileName(fileName) {}

    /// Opens the library on the first call. Throws std::runtime_error when it or the function is missing.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

    /// Whether this process has the library in memory, by whatever way it came.
    static bool IsInMemory(const char* fileName);

private:
    void* Address(const char* name) const;

    const char* fileName;
};
