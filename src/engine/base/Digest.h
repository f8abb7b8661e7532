#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Digests come as raw bytes (20 and 32); ToHex makes them text.
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);
/// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is skipped; anything else that is not padded Base64 gives none.
std::optional<std::string> FromBase64(std::string_view text);
