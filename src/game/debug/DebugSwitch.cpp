/*
 * Keeps the debug flag in per-run storage, off until SetOn changes it.
 */
#include "game/debug/DebugSwitch.h"

#include "engine/base/PerRun.h"

namespace {

struct DebugRun {
    bool isOn = false;
};

}  // namespace

bool DebugSwitch::IsOn() {
    return PerRun<DebugRun>().isOn;
}

void DebugSwitch::SetOn(bool on) {
    PerRun<DebugRun>().isOn = on;
}
