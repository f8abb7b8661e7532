#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Compression.h"
#include "engine/base/Digest.h"

namespace {

constexpr std::size_t kLimit = 1 << 20;

void Try(std::string (*decompress)(std::string_view, std::size_t), const std::string& bytes) {
    try {
        decompress(bytes, kLimit);
    } catch (const DataError&) {
        // Being refused is the usual outcome.
    }
}

}  // namespace

/// Any bytes are unpacked or refused. They are given the formats' headers, so as to get past the first check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Try(DecompressZlib, "\x78\x9C" + bytes);
    Try(DecompressBzip2, "BZh11AY&SY" + bytes);
    FromBase64(bytes);
    return 0;
}
