/*
 * Shows the event board, then reports that the link was opened.
 */
#include "game/guilds/events/menus/ToolTipOpenEventOrderMenu.h"

#include "game/guilds/events/menus/GuildEventBoardMenu.h"

void ToolTipOpenEventOrderMenu::Open() {
    GuildEventBoardMenu::Show();
    FireOpenEvent();
}
