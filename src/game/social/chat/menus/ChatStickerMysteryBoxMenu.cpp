/*
 * Builds the menu around one box, which CreateRewards opens, and keeps a per-run count of enabled
 * menus that IsShowing reads.
 */
#include "game/social/chat/menus/ChatStickerMysteryBoxMenu.h"

#include "engine/base/PerRun.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

namespace {

struct Showing {
    int openMenus = 0;
};

}  // namespace

ChatStickerMysteryBoxMenu* ChatStickerMysteryBoxMenu::Create(Item::ChatStickerBoxItem* box) {
    auto* menu = UIController::Instance()->CreateMenu<ChatStickerMysteryBoxMenu>(MENU_PREFAB);
    // The box is set before the menu is activated, because CreateRewards gives an empty list while
    // there is none.
    menu->chatStickerBoxItem = box;
    menu->GetMenuBase()->Activate();
    return menu;
}

bool ChatStickerMysteryBoxMenu::IsShowing() {
    return PerRun<Showing>().openMenus > 0;
}

void ChatStickerMysteryBoxMenu::OnEnabled() {
    // OnDisabled takes back exactly what is added here, so both must stay paired or IsShowing
    // sticks.
    ++PerRun<Showing>().openMenus;
}

void ChatStickerMysteryBoxMenu::OnDisabled() {
    --PerRun<Showing>().openMenus;
}

LootRewards ChatStickerMysteryBoxMenu::CreateRewards() {
    return chatStickerBoxItem ? chatStickerBoxItem->Open() : LootRewards();
}
