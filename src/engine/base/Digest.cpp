#include "engine/base/Digest.h"

#include "engine/base/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

namespace {

constexpr std::size_t kBase64GroupBytes = 3;
constexpr std::size_t kBase64GroupDigits = 4;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* WritableUnsigned(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string DigestOf(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), WritableUnsigned(digest), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest is not available");
    }
    return digest;
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    return DigestOf(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
    return DigestOf(bytes, EVP_sha256());
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, Unsigned(bytes), bytes.size()));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() / kBase64GroupBytes + 1) * kBase64GroupDigits + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableUnsigned(text), Unsigned(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::size_t kMostPadding = 2;
    const std::string digits = Join(SplitWords(text), "");
    const std::string_view payload = std::string_view(digits).substr(0, digits.find_last_not_of('=') + 1);
    const std::size_t padding = digits.size() - payload.size();
    if (digits.size() % kBase64GroupDigits != 0 || padding > kMostPadding ||
        payload.find_first_not_of(kAlphabet) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / kBase64GroupDigits * kBase64GroupBytes, '\0');
    EVP_DecodeBlock(WritableUnsigned(bytes), Unsigned(digits), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}
