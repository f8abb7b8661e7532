#pragma once

#include "game/ui/tooltips/ToolTipLink.h"

/// Takes the camera to the food truck, and opens its menu or offers to skip its works.
class ToolTipOpenFoodTruckMenu : public ToolTipLink {
public:
    void Open() override;
};
