#pragma once

#include <cstdint>
#include <functional>

/// Combines values into one 32-bit hash, with the constants of 64-bit FNV-1a. An int is its own hash code.
namespace Hash {

inline constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
inline constexpr std::uint64_t kPrime = 0x100000001B3;

template <class T>
std::uint64_t AccumulateFNV1a(const T& value, std::uint64_t offset) {
    const std::int64_t code = static_cast<std::int32_t>(std::hash<T>()(value));
    return (offset ^ static_cast<std::uint64_t>(code)) * kPrime;
}

template <class... Values>
int FNV1a(const Values&... values) {
    std::uint64_t hash = kOffsetBasis;
    ((hash = AccumulateFNV1a(values, hash)), ...);
    return static_cast<std::int32_t>(hash >> 32 ^ hash);
}

}  // namespace Hash
