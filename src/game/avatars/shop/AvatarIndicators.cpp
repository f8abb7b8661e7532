/*
 * Drives two badges that point the player to garments not looked at yet: one shows a capped count
 * for a shop category, the other is a plain mark for one outfit. Both rest on IsNewFor, so an item
 * counts only if it fits the avatar's gender and the local player still has it as an unviewed
 * badge. OnEnabled does nothing until OnStarted has set the flag, and OnStarted then calls it
 * itself. While enabled, events of the player and of the avatar run Refresh again, and OnDisabled
 * takes those subscriptions back.
 */
#include "game/avatars/shop/AvatarIndicators.h"

#include <algorithm>
#include <set>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/BodyPartItemDatabase.h"
#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/shop/DressingRoomBuilding.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

// Needs a local player, which is used here without a check.
bool IsNewFor(const Item::GameActorItem& actor, const AvatarItemDescription& item) {
    return item.IsAvailableForGender(actor.gender) && MainController::GetLocalPlayer()->IsBadgedItemUnviewed(item.id);
}

}  // namespace

void AvatarItemCategoryIndicator::DeclareFields(Fields& fields) {
    // The base declares its own fields first; content, which Refresh switches, comes from there.
    CategoryIndicator::DeclareFields(fields);
    fields.Add("countLabel", countLabel);
    fields.Add("maxCount", maxCount);
}

void AvatarItemCategoryIndicator::OnStarted() {
    isStarted = true;
    // An OnEnabled that came before this one returned at the flag, so the first subscribing
    // happens here.
    OnEnabled();
}

void AvatarItemCategoryIndicator::OnEnabled() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    if (!isStarted || !player || !avatars) {
        return;
    }
    const GameActor* actor = avatars->GetFirstUnlockedPlayerAvatarGameActor();
    // A current unlocked avatar wins, then the one watched before. With neither, the badge waits
    // for PlayerAvatarCreatedEvent to bring one.
    if (Item::GameActorItem* avatar = actor ? actor->GetGameActorItem() : gameActorItem.Get()) {
        WatchAvatar(avatar);
    } else {
        avatars->PlayerAvatarCreatedEvent.Subscribe(this, &AvatarItemCategoryIndicator::WatchAvatar);
    }
    Refresh();
    // The count walks the shop item descriptions, so it is taken now and once more when their
    // database is ready.
    StartTask(RefreshOnceLoaded());
    player->LevelUpdated.Subscribe(this, &AvatarItemCategoryIndicator::Refresh);
    player->BadgedItemUpdatedEvent.Subscribe(this, &AvatarItemCategoryIndicator::Refresh);
}

void AvatarItemCategoryIndicator::OnDisabled() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Unsubscribe(this, &AvatarItemCategoryIndicator::Refresh);
        player->BadgedItemUpdatedEvent.Unsubscribe(this, &AvatarItemCategoryIndicator::Refresh);
    }
    if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.Unsubscribe(this, &AvatarItemCategoryIndicator::WatchAvatar);
    }
    // The pointer is kept after unsubscribing, so that a later OnEnabled can fall back on it.
    if (gameActorItem) {
        gameActorItem->GenderChangedEvent.Unsubscribe(this, &AvatarItemCategoryIndicator::Refresh);
    }
}

// Serves both as a direct call and as the event's handler. The avatar must not be null.
void AvatarItemCategoryIndicator::WatchAvatar(Item::GameActorItem* avatar) {
    gameActorItem = avatar;
    avatar->GenderChangedEvent.Subscribe(this, &AvatarItemCategoryIndicator::Refresh);
}

Task AvatarItemCategoryIndicator::RefreshOnceLoaded() {
    co_await Until(DescriptionDatabase::IsInitialized);
    Refresh();
}

void AvatarItemCategoryIndicator::Refresh() {
    // The avatar is tested first because IsNewFor dereferences it further down. Without an avatar,
    // or with the dressing room closed, the count is 0 and the badge hides.
    const int count = gameActorItem && IsDressingRoomOpen() ? CountNewGarments() : 0;
    content->SetActive(count > 0);
    if (count > 0 && countLabel) {
        countLabel->SetText(std::to_string(count));
    }
}

bool AvatarItemCategoryIndicator::IsDressingRoomOpen() {
    // The building is looked up only while the reference is empty. No building found counts as
    // closed.
    if (!dressingRoom && BuildingManager::Instance()) {
        dressingRoom = BuildingManager::Instance()->GetBuildingWithComponent<DressingRoomBuilding>();
    }
    return dressingRoom && !dressingRoom->Object()->Get<DressingRoomBuilding>()->IsLocked();
}

int AvatarItemCategoryIndicator::CountNewGarments() {
    const AvatarAppearanceMenu* menu = Object()->GetInParents<AvatarAppearanceMenu>();
    const std::optional<OutfitType> outfit = menu ? std::optional(menu->SelectedOutfit()) : std::nullopt;
    // Names are collected in a set, so several descriptions that share a name count once.
    std::set<std::string> names;
    for (ShopItemDescription* item : ShopItemDescriptions()) {
        if (IsValidItem(As<AvatarItemDescription>(item), outfit)) {
            names.insert(item->Name());
        }
    }
    const int count = static_cast<int>(names.size());
    // With 12 names, a maxCount of 9 gives 9, and a maxCount of 0 gives 12.
    return maxCount > 0 ? std::min(count, maxCount) : count;
}

bool AvatarItemCategoryIndicator::IsValidItem(const AvatarItemDescription* item,
                                              std::optional<OutfitType> outfit) const {
    // Null stands for a shop item that is no avatar item. Without an outfit, that test is passed
    // over.
    return item && (!outfit || item->IsAvailableForOutfit(*outfit)) && IsNewFor(*gameActorItem, *item);
}

void AvatarOutfitIndicator::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("outfit", outfit);
}

void AvatarOutfitIndicator::OnStarted() {
    avatarItems = BodyPartItemDatabase::Instance().BodyPartItemDescriptions();
    // The outfit is filtered once, here; gender and viewed state can change, so IsVisible tests
    // them afresh each time.
    std::erase_if(avatarItems,
                  [this](const AvatarItemDescription* item) { return !item->IsAvailableForOutfit(outfit); });
    isStarted = true;
    OnEnabled();
}

void AvatarOutfitIndicator::OnEnabled() {
    if (!isStarted) {
        return;
    }
    // Relies on an AvatarAppearanceMenu among the parents and on its avatar, both used unchecked.
    gameActorItem = Object()->GetInParents<AvatarAppearanceMenu>()->GetGameActorItem();
    Refresh();
    MainController::GetLocalPlayer()->BadgedItemUpdatedEvent.Subscribe(this, &AvatarOutfitIndicator::Refresh);
    gameActorItem->GenderChangedEvent.Subscribe(this, &AvatarOutfitIndicator::Refresh);
}

void AvatarOutfitIndicator::OnDisabled() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->BadgedItemUpdatedEvent.Unsubscribe(this, &AvatarOutfitIndicator::Refresh);
    }
    if (gameActorItem) {
        gameActorItem->GenderChangedEvent.Unsubscribe(this, &AvatarOutfitIndicator::Refresh);
    }
}

bool AvatarOutfitIndicator::IsVisible() const {
    // Stops at the first new item; an empty list gives false and hides the mark.
    return std::ranges::any_of(avatarItems, [this](const auto& item) { return IsNewFor(*gameActorItem, *item); });
}

void AvatarOutfitIndicator::Refresh() {
    content->SetActive(IsVisible());
}
