/*
 * Turns draws from Random into yes-or-no answers, ranges and indices chosen by weight. The
 * weighted pickers share one idea: add up the weights, draw a point within the total, then walk
 * the list, taking off each weight until the point falls inside one.
 */
#include "game/foundation/utils/RandomUtils.h"

#include <algorithm>
#include <numeric>

#include "game/foundation/utils/MathUtils.h"

namespace Utils::RandomUtils {

bool RandomBool(float chance) {
    return Random::Value() <= chance;
}

int RangeInt(int minInclusive, int maxExclusive) {
    return Random::Range(minInclusive, maxExclusive);
}

float RangeFloat(float minInclusive, float maxInclusive) {
    return Random::Range(minInclusive, maxInclusive);
}

int PickRandomWeightedInts(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0, MathUtils::SafeAddIntValue);
    if (total == 0) {
        return -1;
    }
    // With weights {2, 3} the total is 5: draws 0 and 1 pick index 0, draws 2 to 4 pick index 1.
    // The draw excludes the total, so the strict comparison below passes over a weight of 0.
    std::int64_t left = RangeInt(0, total);
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (left < weights[i]) {
            return i;
        }
        left -= weights[i];
    }
    return -1;
}

int PickRandomWeightedFloats(const std::vector<float>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (total == 0) {
        return -1;
    }
    // The last entry is taken without a comparison, so rounding in the subtractions cannot carry
    // the walk past the end.
    const int last = static_cast<int>(weights.size()) - 1;
    float left = RangeFloat(0, total);
    for (int i = 0; i < last; ++i) {
        if (left <= weights[i]) {
            return i;
        }
        left -= weights[i];
    }
    return last;
}

int PickRandomWeightEntry(const std::vector<int>& weights) {
    return std::max(PickRandomWeightedInts(weights), 0);
}

int PickRandomWeightEntry(const std::vector<float>& weights, float maxWeight) {
    std::vector<int> certain;
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (maxWeight != 0 && Approximately(weights[i], maxWeight)) {
            certain.push_back(i);
        }
    }
    if (!certain.empty()) {
        return PickRandom(certain);
    }
    double left = std::accumulate(weights.begin(), weights.end(), 0.0) * Random::Value();
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Without the test for a positive weight, a draw of exactly 0 could pick an entry of
        // weight 0.
        if (weights[i] > 0 && left <= weights[i]) {
            return i;
        }
        left -= weights[i];
    }
    return 0;
}

}  // namespace Utils::RandomUtils
