#pragma once

#include "engine/base/DataError.h"

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxDecompressedSize = std::size_t{64} << 20;

std::string CompressZlib(std::string_view bytes);
std::string CompressBzip2(std::string_view bytes);

/// Both throw a DataError when the data is malformed, is cut short, or would grow beyond the limit.
std::string DecompressZlib(std::string_view bytes, std::size_t limit = kMaxDecompressedSize);
std::string DecompressBzip2(std::string_view bytes, std::size_t limit = kMaxDecompressedSize);
