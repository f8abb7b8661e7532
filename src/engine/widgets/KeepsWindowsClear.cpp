/*
 * Works out how far down from the top of the screen the enabled widgets of one kind reach, so that
 * a window can be put below them. Enabling enters a component in a shared list and disabling takes
 * it out. The three queries walk that list through one helper and differ in the kind they want and
 * the bounds they accept.
 */
#include "engine/widgets/KeepsWindowsClear.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"

namespace {

struct Keepers {
    std::vector<Ref<KeepsWindowsClear>> enabled;
};

/// How far down from the top the keepers of that kind reach, of those whose bounds the test takes.
float Band(bool crossOnly, const std::function<bool(const Rect&)>& takes) {
    float band = 0;
    const float top = InterfaceRoot::ScreenRect().Max().y;
    for (const Ref<KeepsWindowsClear>& keeper : PerRun<Keepers>().enabled) {
        if (!keeper || keeper->IsCrossOnly() != crossOnly) {
            continue;
        }
        if (const std::optional<Rect> bounds = WidgetBounds(*keeper->Object()); bounds && takes(*bounds)) {
            // Y is up, so `y` is the lower edge: with the top at 360, bounds that end at 300 give
            // 60.
            band = std::max(band, top - bounds->y);
        }
    }
    return band;
}

}  // namespace

float KeepsWindowsClear::BandAtTop() {
    return Band(false, [](const Rect&) { return true; });
}

float KeepsWindowsClear::CrossBandAtTop(float left, float right) {
    return Band(true, [=](const Rect& bounds) { return bounds.x < right && right <= bounds.Max().x; });
}

float KeepsWindowsClear::BandOver(float left, float right) {
    // Both comparisons are strict, so bounds that merely touch an end of the span do not count.
    return Band(false, [=](const Rect& bounds) { return bounds.x < right && left < bounds.Max().x; });
}

void KeepsWindowsClear::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("crossOnly", crossOnly);
}

void KeepsWindowsClear::OnEnabled() {
    PerRun<Keepers>().enabled.emplace_back(this);
}

void KeepsWindowsClear::OnDisabled() {
    // References whose component is gone leave with this one.
    std::erase_if(PerRun<Keepers>().enabled, [this](KeepsWindowsClear* keeper) { return !keeper || keeper == this; });
}
