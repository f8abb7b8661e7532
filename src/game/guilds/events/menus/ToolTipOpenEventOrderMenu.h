#pragma once

#include "game/ui/tooltips/ToolTipLink.h"

/// Opens the club event's board, from a quest that asks for its orders.
class ToolTipOpenEventOrderMenu : public ToolTipLink {
public:
    void Open() override;
};
