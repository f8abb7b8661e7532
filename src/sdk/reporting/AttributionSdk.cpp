/*
 * Passes an attribution to the callback from the last Start, or drops it without one.
 */
#include "sdk/reporting/AttributionSdk.h"

#include "engine/base/PerRun.h"

AttributionSdk& AttributionSdk::Current() {
    return PerRun<DesktopAttributionSdk>();
}

void DesktopAttributionSdk::Attribute(const Attribution& attribution) const {
    if (config.onAttributionChanged) {
        config.onAttributionChanged(attribution);
    }
}
