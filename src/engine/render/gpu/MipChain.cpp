#include "engine/render/gpu/MipChain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSteps = 256;

/// Where a pixel of the smaller level samples the larger one: between `first` and the one after it, which weighs
/// `weight` 256ths. The centre is found in single precision and rounded to a step, as the software renderer does.
struct Tap {
    int first = 0;
    int weight = 0;
};

Tap TapOf(int index, int smallerSide, int largerSide) {
    const float centre = (static_cast<float>(index) + 0.5f) * (1.0f / static_cast<float>(smallerSide));
    const long place = std::lrint(centre * static_cast<float>(largerSide * kSteps)) - kSteps / 2;
    return {static_cast<int>(place >> 8), static_cast<int>(place & (kSteps - 1))};
}

std::vector<Tap> TapsOf(int smallerSide, int largerSide) {
    std::vector<Tap> taps(smallerSide);
    for (int i = 0; i < smallerSide; ++i) {
        taps[i] = TapOf(i, smallerSide, largerSide);
    }
    return taps;
}

int Blend(int from, int to, int weight) {
    return (from * (kSteps - weight) + to * weight + kSteps / 2) / kSteps;
}

Pixel Blend(const Pixel& from, const Pixel& to, int weight) {
    const auto channel = [&](std::uint8_t Pixel::*part) {
        return static_cast<std::uint8_t>(Blend(from.*part, to.*part, weight));
    };
    return {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
}

/// Beyond the edge, the edge's own pixels are sampled.
int Clamped(int index, int side) {
    return std::clamp(index, 0, side - 1);
}

/// Remakes the rows of `smaller` that sample the changed rows of the level above, whose row `y` is `larger[y - first]`,
/// and returns them.
MipChain::Rows Shrink(const Image& larger, int first, int largerHeight, MipChain::Rows changed, Image& smaller) {
    const std::vector<Tap> across = TapsOf(smaller.Width(), larger.Width());
    const std::vector<Tap> down = TapsOf(smaller.Height(), largerHeight);
    MipChain::Rows remade{smaller.Height(), 0};
    for (int y = 0; y < smaller.Height(); ++y) {
        const int top = Clamped(down[y].first, largerHeight);
        const int bottom = Clamped(down[y].first + 1, largerHeight);
        if (bottom < changed.first || top >= changed.end) {
            continue;
        }
        remade = {std::min(remade.first, y), y + 1};
        for (int x = 0; x < smaller.Width(); ++x) {
            const int left = Clamped(across[x].first, larger.Width());
            const int right = Clamped(across[x].first + 1, larger.Width());
            const int weight = across[x].weight;
            const Pixel& upperLeft = larger.At(left, top - first);
            // Blending a colour with itself gives it back, as in the clear parts of an atlas.
            if (upperLeft == larger.At(right, top - first) && upperLeft == larger.At(left, bottom - first) &&
                upperLeft == larger.At(right, bottom - first)) {
                smaller.At(x, y) = upperLeft;
                continue;
            }
            const Pixel upper = Blend(upperLeft, larger.At(right, top - first), weight);
            const Pixel lower = Blend(larger.At(left, bottom - first), larger.At(right, bottom - first), weight);
            smaller.At(x, y) = Blend(upper, lower, down[y].weight);
        }
    }
    return remade.IsEmpty() ? MipChain::Rows{} : remade;
}

}  // namespace

MipChain::MipChain(int width, int height) : height(height) {
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        smaller.emplace_back(width, height);
    }
}

MipChain::Rows MipChain::Reach(Rows changed) const {
    return {std::max(0, changed.first - 1), std::min(height, changed.end + 1)};
}

std::vector<MipChain::Rows> MipChain::Update(const Image& top, int topFirst, Rows changed) {
    std::vector<Rows> rows{changed};
    for (std::size_t level = 0; level < smaller.size() && !rows.back().IsEmpty(); ++level) {
        const bool isFirst = level == 0;
        rows.push_back(Shrink(isFirst ? top : smaller[level - 1], isFirst ? topFirst : 0,
                              isFirst ? height : smaller[level - 1].Height(), rows.back(), smaller[level]));
    }
    rows.resize(smaller.size() + 1);
    return rows;
}
