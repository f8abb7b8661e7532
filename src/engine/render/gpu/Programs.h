#pragma once

#include <compare>
#include <map>
#include <string>

#include "engine/base/Math.h"

/// Compiles and links a pair of shaders, and leaves the program in use. Throws std::runtime_error with the compiler's
/// message.
unsigned LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// Whether the current context draws on the processor, with the renderer that the shaders' cheaper forms are made for.
bool IsSoftwareRenderer();

/// One compiled pair of shaders. The setters apply to the program in use, and ignore a name that it does not have.
class Program {
public:
    explicit Program(unsigned id) : id(id) {}

    void Use() const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    unsigned id;
};

/// The variants of the one shader source, each compiled when first needed.
class Programs {
public:
    /// The surface's texture is on unit 0.
    static constexpr int kShadowUnit = 1;

    struct Features {
        auto operator<=>(const Features&) const = default;

        bool isTextured = false;
        bool isCutout = false;
        bool isLit = false;
        /// None, 1 for sharp shadows or 2 for soft ones.
        int shadowTaps = 0;
        bool isWater = false;
        bool isDepthOnly = false;
    };

    /// Throws std::runtime_error with the compiler's message.
    const Program& Get(const Features& features);

private:
    std::map<Features, Program> compiled;
};
