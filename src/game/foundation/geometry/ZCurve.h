#pragma once

#include <cstdint>
#include <utility>

/// Z-order codes: the low 16 bits of x in the even bits, and those of y in the odd ones.
namespace Compression::ZCurve {

constexpr std::uint32_t EncodeComponent2D(std::uint32_t x) {
    x &= 0xFFFF;
    x = (x | x << 8) & 0x00FF00FF;
    x = (x | x << 4) & 0x0F0F0F0F;
    x = (x | x << 2) & 0x33333333;
    return (x | x << 1) & 0x55555555;
}

constexpr std::uint32_t DecodeComponent2D(std::uint32_t x) {
    x &= 0x55555555;
    x = (x | x >> 1) & 0x33333333;
    x = (x | x >> 2) & 0x0F0F0F0F;
    x = (x | x >> 4) & 0x00FF00FF;
    return (x | x >> 8) & 0xFFFF;
}

constexpr std::uint32_t Encode2D(std::uint32_t x, std::uint32_t y) {
    return EncodeComponent2D(x) | EncodeComponent2D(y) << 1;
}

constexpr std::pair<std::uint32_t, std::uint32_t> Decode2D(std::uint32_t code) {
    return {DecodeComponent2D(code), DecodeComponent2D(code >> 1)};
}

}  // namespace Compression::ZCurve
