/*
 * Shows the friend bar when there is one, then fires the open event in either case.
 */
#include "game/social/friends/ToolTipOpenFriendMenu.h"

#include "game/social/friends/FriendVisitMenu.h"

void ToolTipOpenFriendMenu::Open() {
    if (FriendVisitMenu* menu = Menus::friendVisitMenu) {
        menu->Show(npcId.empty() ? std::nullopt : std::optional(npcId));
    }
    FireOpenEvent();
}
