#pragma once

#include "engine/scene/Component.h"

/// Marks the place on a building or an actor from which badges and indicators hang.
class AnchorPoint : public Component {};

/// Does nothing: a host for tasks, which end when it is removed.
class EmptyBehaviour : public Component {};
