/*
 * Enters the chat's types in the game's registries under fixed names: item descriptions and a loot
 * entry by their XML names, then managers, the button, counters and menu parts by component name.
 * The component names repeat their class names, but they are plain strings that do not follow when
 * a class is renamed. Data that refers to a type by name depends on the string staying as it is.
 */
#include "game/social/chat/RegisterChat.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/social/chat/ChatButton.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/counters/UnreadCounters.h"
#include "game/social/chat/menus/ChatActivePanel.h"
#include "game/social/chat/menus/ChatEntries.h"
#include "game/social/chat/menus/ChatMenu.h"
#include "game/social/chat/menus/ChatStickerMenu.h"
#include "game/social/chat/menus/ChatStickerMysteryBoxMenu.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/social/chat/stickers/ChatStickerBoxManager.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "game/social/chat/stickers/LootChatStickerBoxReward.h"
#include "game/world/ground/GroundManagers.h"

void RegisterChat() {
    XmlToTypeMappings::AddMapping<ChatStickerItemDescription>("chatSticker");
    XmlToTypeMappings::AddMapping<ChatStickerBoxItemDescription>("chatStickerBox");
    // The same name as in the line above does not clash, because loot sub-entries have a mapping
    // of their own, apart from the one for items.
    LootSubEntryXmlToTypeMappings::AddMapping<LootSubEntryChatStickerBoxDescription>("chatStickerBox");

    RegisterComponent<ChatManager>("ChatManager");
    // This manager goes through the registration for ground managers, unlike ChatManager, which is
    // registered as a plain component.
    RegisterGroundManager<ChatStickerBoxManager>("ChatStickerBoxManager");
    RegisterComponent<ChatButton>("ChatButton");

    RegisterComponent<UnreadChatMessageCounter>("UnreadChatMessageCounter");
    RegisterComponent<UnreadGuildMessageCounter>("UnreadGuildMessageCounter");
    RegisterComponent<UnreadGuildApplicationCounter>("UnreadGuildApplicationCounter");
    RegisterComponent<ChatNotificationLabel>("ChatNotificationLabel");

    RegisterComponent<ChatMenu>("ChatMenu");
    RegisterComponent<ChatPanel>("ChatPanel");
    RegisterComponent<ChatActivePanel>("ChatActivePanel");
    RegisterComponent<ChatJoinGuildButton>("ChatJoinGuildButton");
    RegisterComponent<ChatClickSubmitMessage>("ChatClickSubmitMessage");
    RegisterComponent<ChatPlayerMessageEntry>("ChatPlayerMessageEntry");
    RegisterComponent<ChatPlayerStickerEntry>("ChatPlayerStickerEntry");
    RegisterComponent<ChatGuildEventEntry>("ChatGuildEventEntry");
    RegisterComponent<ChatGuildRequestEntry>("ChatGuildRequestEntry");

    RegisterComponent<ChatStickerMenu>("ChatStickerMenu");
    RegisterComponent<ChatStickerEntry>("ChatStickerEntry");
    RegisterComponent<ChatStickerMysteryBoxMenu>("ChatStickerMysteryBoxMenu");
}
