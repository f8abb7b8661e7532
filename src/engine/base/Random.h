#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A repeatable stream of random numbers: a seed gives the same stream on every machine. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t NextBits();
    /// From `min` up to but without `max`; `min` when the two are equal. With `max` the lower, it is still left out.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint64_t state;
};

/// The game's one source of chance. It starts from a fixed seed, and runs on across restarts of the game.
namespace Random {

void Seed(std::uint64_t seed);

/// As in RandomStream: the integer range leaves out its upper end, the float range includes it.
int Range(int min, int max);
float Range(float min, float max);
float Value();

/// A GUID in its usual form, 36 characters in lower case. Unguessable, unless MakeGuidsRepeatable was called.
std::string NewGuid();
/// For replays: from now on GUIDs follow from the seed. They never disturb the other numbers.
void MakeGuidsRepeatable(std::uint64_t seed);
/// Bytes from the system's secure source, for tokens and seeds.
std::string SecureBytes(int count);

template <typename T>
void Shuffle(std::vector<T>& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[count - 1], items[Range(0, count)]);
    }
}

}  // namespace Random
