/*
 * Shows the stickers whose requirements are met and posts the one the player confirms. Create
 * builds a new menu, and Show fills its grid with one entry per sticker before activating it. A
 * confirmed entry calls back to PostSticker, which closes the menu, publishes through ChatManager
 * and hands the resulting message to the chat panel. Closing destroys the menu, so it is not
 * reused.
 */
#include "game/social/chat/menus/ChatStickerMenu.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/social/chat/ChatGuild.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/menus/ChatActivePanel.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

ChatStickerMenu* ChatStickerMenu::Create(ChatActivePanel* chat) {
    auto* menu = UIController::Instance()->CreateMenu<ChatStickerMenu>(MENU_PREFAB);
    menu->Show(chat);
    return menu;
}

void ChatStickerMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("scrollView", scrollView);
    fields.Add("grid", grid);
}

void ChatStickerMenu::Show(ChatActivePanel* chat) {
    chatActivePanel = chat;
    MenuUtils::Clear(grid->Object());
    for (const Ptr<ChatStickerItemDescription>& sticker :
         DescriptionDatabase::FindDescriptions<ChatStickerItemDescription>()) {
        // Filters by requirements, not by ownership: a sticker the player has none of is still
        // listed, and greyed by its entry.
        if (!sticker->AreRequirementsSatisfied()) {
            continue;
        }
        if (auto* entry = Instantiate<ChatStickerEntry>(entryPrefab, grid->Object())) {
            entry->SetChatSticker(sticker);
        }
    }
    // The layout runs once all entries exist, the scroll is reset after it, and activation comes
    // last, so the menu opens already filled and at its start.
    grid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    GetMenuBase()->Activate();
}

void ChatStickerMenu::OnDisabled() {
    Destroy(Object());
}

void ChatStickerMenu::PostSticker(ChatStickerEntry* entry) {
    // The menu closes first, even when the checks below find nothing to post or nowhere to post
    // it.
    GetMenuBase()->Deactivate();
    const std::optional<std::string> channel = ChatGuild::PlayerChannel();
    ChatManager* chat = ChatManager::Instance();
    if (!channel || !chat || !entry) {
        return;
    }
    const std::optional<ChatMessage> message = chat->PublishSticker(*channel, entry->GetChatSticker());
    // The player's own sticker is added to the chat straight from the returned message. If
    // publishing gives none, the chat stays as it is.
    if (message && chatActivePanel) {
        chatActivePanel->AddChatMessages({*message});
    }
}

void ChatStickerEntry::DeclareFields(Fields& fields) {
    DoubleConfirmButton::DeclareFields(fields);
    fields.Add("disabledIconColor", disabledIconColor);
    fields.Add("permanentIcon", permanentIcon);
    fields.Add("countLabel", countLabel);
    fields.Add("iconContainer", iconContainer);
}

// Nothing here restores the icon's colour or the collider, so an entry is meant for one sticker;
// Show creates a new entry for each.
void ChatStickerEntry::SetChatSticker(ChatStickerItemDescription* sticker) {
    chatStickerItemDescription = sticker;
    MenuUtils::Clear(iconContainer);
    SceneObject* icon = sticker->CreateIcon(iconContainer);
    MenuUtils::SetActive(permanentIcon, sticker->isPermanent);
    // The infinity takes the count's place.
    countLabel->Object()->SetActive(!sticker->isPermanent);
    if (sticker->isPermanent) {
        return;
    }
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const Item::BaseItem* owned = player ? player->FindItem(sticker) : nullptr;
    if (owned) {
        const int count = owned->GetItemCount();
        // Up to 99 the exact number is shown; 100 and above read "99+".
        countLabel->SetText(count > MAX_COUNT ? std::to_string(MAX_COUNT) + "+" : std::to_string(count));
        return;
    }
    countLabel->SetText("0");
    if (Sprite* sprite = icon ? icon->GetInChildren<Sprite>() : nullptr) {
        sprite->SetColor(disabledIconColor);
    }
    // With its collider off the entry gets no taps, so OnConfirm cannot post a sticker the player
    // does not have.
    if (auto* collider = Object()->GetInChildren<BoxCollider>()) {
        collider->SetEnabled(false);
    }
}

// Finds the menu through its parents, which works because Show creates the entries under the
// menu's grid.
void ChatStickerEntry::OnConfirm() {
    if (auto* menu = Object()->GetInParents<ChatStickerMenu>()) {
        menu->PostSticker(this);
    }
}
