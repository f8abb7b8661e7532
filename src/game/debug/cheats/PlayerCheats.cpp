/*
 * Gives out items, tells whether some cheats are available, opens the avatar shop and shifts the
 * game clock. DeclareFields ties a cheat's settings to attributes of the game data, after the base
 * class has declared its own, and the entry points then act on those settings through the local
 * player and the managers. A missing player or manager ends an action quietly instead of failing.
 * The clock's offset is held by both the player and DateTimeManager, so the cheats that change it
 * write to both.
 */
#include "game/debug/cheats/PlayerCheats.h"

#include <cmath>

#include "engine/base/PerRun.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/debug/menu/DebugMenu.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/ui/menus/UIController.h"

namespace {

// A type of its own, because PerRun finds its value by type.
struct ShopItemsToggle {
    bool on = false;
};

}  // namespace

bool AddBingoPointsDebugDescription::IsAvailable() const {
    const BingoEventManager* bingo = BingoEventManager::Instance();
    // The manager alone is not enough: it must also have an active event's description.
    return bingo && bingo->activeBingoEventItemDescription() != nullptr;
}

void AddChatStickerDebugDescription::DeclareFields(XmlFields& fields) {
    DebugTextDescription::DeclareFields(fields);
    // The game data's count replaces the built-in one, and a missing one reads as none.
    fields.Attribute("count", count, 0);
}

std::string AddChatStickerDebugDescription::GetText() const {
    return std::to_string(STICKER_ID);
}

void AddCollectiblesDebugDescription::Start() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    for (IngredientItemDescription* ingredient : DescriptionDatabase::FindDescriptions<IngredientItemDescription>()) {
        player->AddItems(ingredient, amount);
    }
}

bool AddHeatPointsDebugDescription::IsAvailable() const {
    return ChefChallengeManager::IsChefChallengeUnlocked();
}

void AddItemDebugDescription::SetText(const std::string& value) {
    // The number is read before the text is stored, so a read that throws leaves both members as
    // they were.
    itemId = ReadWholeNumber(value);
    text = value;
}

void GoToLevelDebugDescription::DeclareFields(XmlFields& fields) {
    InertDebugAction::DeclareFields(fields);
    fields.Attribute("targetLevel", targetLevel, 1);
}

void SkipToLevelDebugDescription::DeclareFields(XmlFields& fields) {
    UnavailableDebugAction::DeclareFields(fields);
    fields.Attribute("level", level, 0);
}

bool& ToggleAllShopItemsDebugDescription::on() {
    return PerRun<ShopItemsToggle>().on;
}

void ToggleAllShopItemsDebugDescription::Start() {
    // The switch flips even when there is no player. Switching off takes nothing back.
    on() = !on();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!on() || !player) {
        return;
    }
    for (AvatarItemDescription* item : DescriptionDatabase::FindDescriptions<AvatarItemDescription>()) {
        if (!item->Cost()) {
            player->AddItems(item, 1);
        }
    }
}

void ShowAvatarShopItemDebugDescription::DeclareFields(XmlFields& fields) {
    DebugValueDescription::DeclareFields(fields);
    fields.Attribute("itemId", itemId, 0);
}

void ShowAvatarShopItemDebugDescription::SetValue(float value) {
    // Truncation drops the fraction towards zero, so 12.9 looks up item 12. The id is kept even if
    // no avatar item has it, and GetValue then shows it.
    itemId = static_cast<int>(std::trunc(value));
    auto* item = DescriptionDatabase::FindDescription<AvatarItemDescription>(itemId);
    PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    if (!item || !avatars) {
        return;
    }
    // The debug menu closes only once the item and the avatar manager are found, so an unknown id
    // leaves it open.
    if (DebugMenu* menu = Menus::debugMenu) {
        menu->GetMenuBase()->Deactivate();
    }
    AvatarShopMenu::Create(avatars->GetFirstUnlockedPlayerAvatarGameActor(), item);
}

void OffsetTimeDebugDescription::DeclareFields(XmlFields& fields) {
    UnavailableDebugAction::DeclareFields(fields);
    fields.Attribute("amount", amount, 0);
}

void OffsetTimeDebugDescription::Start() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    // Offsets add up: an amount of 3600 started twice gives 7200. The clock below takes the
    // player's total, not this amount alone.
    player->SetTimeOffset(player->TimeOffset() + static_cast<float>(amount));
    if (DateTimeManager* clock = DateTimeManager::Instance()) {
        clock->SetTimeOffset(player->TimeOffset());
    }
}

void ResetTimeOffsetDebugDescription::Start() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->SetTimeOffset(0);
    }
    // Separate from the player's reset, so the clock returns to 0 even when there is no player.
    if (DateTimeManager* clock = DateTimeManager::Instance()) {
        clock->SetTimeOffset(0);
    }
}
