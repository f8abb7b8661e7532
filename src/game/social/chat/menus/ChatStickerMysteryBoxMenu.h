#pragma once

#include "game/ui/flying/MysteryBoxMenu.h"

namespace Item {
class ChatStickerBoxItem;
}

/// Opens a box of stickers at the player's tap.
class ChatStickerMysteryBoxMenu : public MysteryBoxBaseMenu {
public:
    static constexpr const char* MENU_PREFAB = "UI/ChatSticker/ChatStickerMysteryBoxMenu";

    static ChatStickerMysteryBoxMenu* Create(Item::ChatStickerBoxItem* box);
    /// Whether such a menu is open, so that a second box waits.
    static bool IsShowing();

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    LootRewards CreateRewards() override;

private:
    Ptr<Item::ChatStickerBoxItem> chatStickerBoxItem;
};
