#pragma once

#include "game/ui/tooltips/ToolTipLink.h"

/// Leads to the club search of the club menu.
class ToolTipOpenGuildMenu : public ToolTipLink {
public:
    void Open() override;
};

/// The game guide's suggestions that lead to the clubs.
void RegisterGuildSuggestions();
