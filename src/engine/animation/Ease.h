#pragma once

#include "engine/base/EnumNames.h"

/// How a change is spread over its time. `Step` holds the first value until the very end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, Step);

/// Exactly 0 at `t` <= 0 and 1 at `t` >= 1. The back and elastic eases overshoot on the way.
float Eased(Ease ease, float t);
