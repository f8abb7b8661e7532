/*
 * Gives out the Hardware record that PerRun holds.
 */
#include "sdk/device/Hardware.h"

#include "engine/base/PerRun.h"

Hardware& Hardware::Current() {
    return PerRun<Hardware>();
}
