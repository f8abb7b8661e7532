#pragma once

#include <string>

#include "game/production/thoughts/menus/ThoughtsMenu.h"

/// The thoughts of the club event's planner, grown by the player's first avatar. It lives only while it is open.
class GuildEventThoughtsMenu : public ThoughtsMenu {
public:
    static constexpr const char* MENU_PREFAB = "UI/Guild/EventThoughtsMenu";

    /// Null, and nothing opens, while the running event has no thought slots.
    static GuildEventThoughtsMenu* Create();

protected:
    void OnThoughtsMenuDisable() override;
    std::string GetBuyThoughtSlotText() const override;
};
