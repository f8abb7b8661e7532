#pragma once

#include "engine/scene/Component.h"

/// Marks an interactive building whose own behaviour the developer has switched off, to try its interactions.
class CreateInteractiveBuildingDebugMenu : public Component {};

/// Marks a friend or pet in the town whose interactions with the player the developer tries out.
class CreateSocialInteractionDebugMenu : public Component {};
