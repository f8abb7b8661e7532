#include "engine/widgets/KeepsWindowsClear.h"

#include <algorithm>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"

namespace {

struct Keepers {
    std::vector<Ref<KeepsWindowsClear>> enabled;
};

}  // namespace

float KeepsWindowsClear::BandAtTop() {
    float band = 0;
    const float top = InterfaceRoot::ScreenRect().Max().y;
    for (const Ref<KeepsWindowsClear>& keeper : PerRun<Keepers>().enabled) {
        if (!keeper) {
            continue;
        }
        if (const std::optional<Rect> bounds = WidgetBounds(*keeper->Object())) {
            band = std::max(band, top - bounds->y);
        }
    }
    return band;
}

void KeepsWindowsClear::OnEnabled() {
    PerRun<Keepers>().enabled.emplace_back(this);
}

void KeepsWindowsClear::OnDisabled() {
    std::erase_if(PerRun<Keepers>().enabled, [this](KeepsWindowsClear* keeper) { return !keeper || keeper == this; });
}
