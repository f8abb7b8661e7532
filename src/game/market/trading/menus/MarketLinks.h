#pragma once

#include "game/ui/tooltips/ToolTipLink.h"

/// Opens the market, while the server's setting allows it; otherwise nothing opens, and the link is followed all the
/// same.
class ToolTipOpenMarketMenu : public ToolTipLink {
public:
    void Open() override;
};

/// The game guide's suggestions that lead to the market.
void RegisterMarketSuggestions();
