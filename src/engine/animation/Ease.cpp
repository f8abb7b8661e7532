/*
 * Turns linear progress into eased progress. The table holds just the "in" curve of each family,
 * and Eased derives the other two forms by mirroring it. The table must keep the enumeration's
 * family order, with In, Out and InOut side by side.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

#include <array>
#include <cmath>

namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    // Reaches 1 at t = 1; each 0.3 before that is a full wave, 8 times weaker.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float InBounce(float t) {
    // A fall and three ever smaller hops, each a parabola, read backwards.
    struct Arc {
        float end;
        float top;
    };
    constexpr float kSpan = 2.75f;
    constexpr std::array<Arc, 4> kArcs{{{1, 0}, {2, 1.5f}, {2.5f, 2.25f}, {kSpan, 2.625f}}};
    const float along = (1 - t) * kSpan;
    for (const Arc& arc : kArcs) {
        if (along <= arc.end) {
            // Zero at the arc's end and highest at its top: the second arc peaks at 0.5 * 0.5 =
            // 0.25.
            return (arc.end - arc.top) * (arc.end - arc.top) - (along - arc.top) * (along - arc.top);
        }
    }
    return 0;
}

/// The "in" form of each family, in the order of the enumeration.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Clamp01(t);
    }
    if (ease == Ease::Step) {
        return 0;
    }
    // OutCubic has index 7: 7 / 3 = 2 picks the cubic curve, 7 % 3 = 1 the out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / kFormCount);
    switch (index % kFormCount) {
        case kIn:
            return in(t);
        case kOut:
            return 1 - in(1 - t);
        default:
            // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
