#pragma once

#include <string>

#include "game/ui/tooltips/ToolTipLink.h"

/// Opens the friend bar; with a neighbour's id, an arrow points at him there.
class ToolTipOpenFriendMenu : public ToolTipLink {
public:
    explicit ToolTipOpenFriendMenu(std::string npcId = {}) : npcId(std::move(npcId)) {}

    void Open() override;

    /// Empty for none.
    const std::string npcId;
};
