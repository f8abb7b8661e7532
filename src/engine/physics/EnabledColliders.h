#pragma once

#include "engine/base/SlotList.h"

class BoxCollider;

/// The colliders that take part in Physics' questions.
struct EnabledColliders {
    SlotList<BoxCollider*> list;
};
