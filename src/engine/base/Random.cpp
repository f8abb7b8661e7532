/*
 * Draws repeatable numbers from a 64-bit state and offers the same draws as free functions over
 * one process-wide source. Each free function that draws takes the source's mutex for the length
 * of its draw, so threads may share it, though the order of their calls decides who gets which
 * number. GUIDs come from the system's secure source until a repeatable stream is set up for them;
 * that stream is separate, so making GUIDs never moves the game's numbers on.
 */
#include "engine/base/Random.h"

#include "engine/base/Digest.h"

#include <openssl/rand.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>

// SplitMix64. The standard library's distributions differ between its versions, which would break replays.
std::uint64_t RandomStream::NextBits() {
    // The state moves on by a fixed step and only a mixed copy is returned, so streams with equal
    // states give equal numbers from then on.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    // In 64 bits, as the distance between two ints can overflow an int. Range(5, 2) has a span of
    // -3 and steps of 0 to 2, which gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto step = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) {
    // Rounding in the float arithmetic could land just outside the range, so the result is held
    // within it, whichever end is the lower.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float RandomStream::Value() {
    constexpr std::uint64_t kLargestExactInFloat = (1 << 24) - 1;
    // The low 24 bits convert to float exactly, and dividing by the largest such value makes both
    // 0 and 1 reachable.
    return static_cast<float>(NextBits() & kLargestExactInFloat) / kLargestExactInFloat;
}

namespace Random {
namespace {

struct State {
    std::mutex mutex;
    RandomStream numbers{1};
    std::optional<RandomStream> guids;
};

State& TheSource() {
    static State state;
    return state;
}

// Takes the low byte of sixteen draws when GUIDs are repeatable. SecureBytes takes no lock, so it
// may be called while this one is held.
std::string GuidBytes() {
    constexpr int kGuidSize = 16;
    State& state = TheSource();
    const std::scoped_lock lock(state.mutex);
    if (!state.guids) {
        return SecureBytes(kGuidSize);
    }
    std::string bytes(kGuidSize, '\0');
    std::ranges::generate(bytes, [&state] { return static_cast<char>(state.guids->NextBits()); });
    return bytes;
}

}  // namespace

void Seed(std::uint64_t seed) {
    const std::scoped_lock lock(TheSource().mutex);
    TheSource().numbers = RandomStream(seed);
}

int Range(int min, int max) {
    const std::scoped_lock lock(TheSource().mutex);
    return TheSource().numbers.Range(min, max);
}

float Range(float min, float max) {
    const std::scoped_lock lock(TheSource().mutex);
    return TheSource().numbers.Range(min, max);
}

float Value() {
    const std::scoped_lock lock(TheSource().mutex);
    return TheSource().numbers.Value();
}

std::string NewGuid() {
    constexpr int kVersionByte = 6;
    constexpr int kVariantByte = 8;
    std::string bytes = GuidBytes();
    // The upper half of this byte becomes 4, for a random GUID, and the top two bits of the other
    // become binary 10: 0xAB turns into 0x4B, and 0xFF into 0xBF.
    bytes[kVersionByte] = static_cast<char>((bytes[kVersionByte] & 0x0F) | 0x40);
    bytes[kVariantByte] = static_cast<char>((bytes[kVariantByte] & 0x3F) | 0x80);
    std::string guid = ToHex(bytes);
    // These are positions in the finished text, so they must be filled in ascending order: each
    // counts the dashes before it.
    for (const std::size_t dashPosition : {8, 13, 18, 23}) {
        guid.insert(dashPosition, 1, '-');
    }
    return guid;
}

void MakeGuidsRepeatable(std::uint64_t seed) {
    const std::scoped_lock lock(TheSource().mutex);
    // The bits are inverted so that the same seed given to Seed starts a different stream.
    TheSource().guids.emplace(~seed);
}

std::string SecureBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
        throw std::runtime_error("The system has no secure random numbers to give");
    }
    return bytes;
}

}  // namespace Random
