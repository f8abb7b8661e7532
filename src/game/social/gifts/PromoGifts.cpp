/*
 * Offers the local player each promotional gift he may still claim, and remembers the claims in a
 * saved item. The check at start filters the gift descriptions by requirements, earlier claims and
 * time window, and queues one action for each that passes. The action opens the menu, which
 * creates the loot and shows it, and completes when the menu is deactivated. A claim puts the
 * gift's id into the history item, which keeps later checks from offering it again.
 */
#include "game/social/gifts/PromoGifts.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PromotionNodes.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

void PromoGiftDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("customText", customText);
    fields.Attribute("portraitPrefab", portraitPrefab);
    fields.Attribute("actorId", actorId, 0);
    fields.Attribute("animation", animation);
    Lootable::DeclareField(fields, loot);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
}

bool PromoGiftDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

// Having no end means that no window is active now, and so counts as expired, even if a window
// opens later. The end itself is outside the window: with an end at 12:00 the gift is still open
// at 11:59 and expired at 12:00 sharp.
bool PromoGiftDescription::IsExpired(DateTime now) const {
    if (!times) {
        return false;
    }
    const std::optional<DateTime> end = times->GetActiveEndDateTime(now);
    return !end || now >= *end;
}

Ptr<Item::BaseItem> PromoGiftHistoryItemDescription::CreateItem() {
    return Make<Item::PromoGiftHistoryItem>(this);
}

namespace Item {

// Does not look for an earlier claim: a second call with the same id would store and journal it
// twice. CanBeClaimed does that test before the gift is queued.
void PromoGiftHistoryItem::ClaimPromoGift(int giftId) {
    claimedIds.push_back(giftId);
    ValidationManager::Instance()->ClaimPromoGift(giftId);
}

bool PromoGiftHistoryItem::HasBeenClaimed(int giftId) const {
    return std::ranges::find(claimedIds, giftId) != claimedIds.end();
}

bool PromoGiftHistoryItem::CanBeClaimed(const PromoGiftDescription& gift, DateTime now) const {
    return !HasBeenClaimed(gift.id) && !gift.IsExpired(now);
}

Ptr<ItemNode> PromoGiftHistoryItem::WriteSaveDataImpl() {
    auto node = Make<PromoGiftHistoryItemNode>();
    node->claimedIds = claimedIds;
    return node;
}

// Replaces the ids instead of adding to them, so reading a record again does not double them. A
// record of another type leaves them as they were.
void PromoGiftHistoryItem::ReadSaveDataImpl(const ItemNode& record) {
    if (const auto* node = As<PromoGiftHistoryItemNode>(&record)) {
        claimedIds.assign(node->claimedIds.begin(), node->claimedIds.end());
    }
}

}  // namespace Item

void PromoGiftManager::OnStarted() {
    // While another player's world is on view the two differ, and no gift is offered.
    if (MainController::GetCurrentlyViewedPlayer() == MainController::GetLocalPlayer()) {
        CheckPromoGifts();
    }
}

void PromoGiftManager::CheckPromoGifts() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const auto* historyDescription = DescriptionDatabase::FindDescription<PromoGiftHistoryItemDescription>();
    GameActionQueue* queue = GameActionQueue::Instance();
    if (!player || !historyDescription || !queue) {
        return;
    }
    // The history is added to the player the first time, so a player without one simply starts
    // with no claims.
    auto* history = As<Item::PromoGiftHistoryItem>(player->FindOrAddItem(historyDescription));
    if (!history) {
        return;
    }
    // Read once, so that all gifts are judged by the same moment.
    const DateTime now = NowUtc();
    for (PromoGiftDescription* gift : DescriptionDatabase::FindDescriptions<PromoGiftDescription>()) {
        if (gift->AreRequirementsSatisfied(nullptr) && history->CanBeClaimed(*gift, now)) {
            queue->QueueAction(Make<ShowPromoGiftGameActionDescription>(history, gift));
        }
    }
}

ShowPromoGiftGameActionDescription::ShowPromoGiftGameActionDescription(Item::PromoGiftHistoryItem* historyItem,
                                                                       PromoGiftDescription* promoGift)
    : GameActionKindDescription(GameActionPriority::SHOW_PROMO_GIFT),
      promoGiftHistoryItem(historyItem),
      promoGift(promoGift) {}

// Without a menu to wait for, the action must complete here, since nothing else would ever end it.
void ShowPromoGiftGameAction::StartGameAction() {
    PromoGiftMenu* menu = PromoGiftMenu::Create(*GetDescription<ShowPromoGiftGameActionDescription>());
    if (!menu || !menu->GetMenuBase()) {
        OnGameActionCompleted();
        return;
    }
    StartTask(WaitForMenu(menu->GetMenuBase()));
}

// Completes on closing, whether or not the gift was claimed. An unclaimed gift has no id in the
// history, so the next check can offer it again.
Task ShowPromoGiftGameAction::WaitForMenu(Ref<MenuBase> menu) {
    co_await menu->WaitUntilDeactivated();
    OnGameActionCompleted();
}

// Null when there is no controller, no gift or no menu; StartGameAction takes that as the end of
// the action.
PromoGiftMenu* PromoGiftMenu::Create(const ShowPromoGiftGameActionDescription& action) {
    UIController* controller = UIController::Instance();
    if (!controller || !action.promoGift) {
        return nullptr;
    }
    auto* menu = controller->CreateMenu<PromoGiftMenu>(MENU_TEMPLATE);
    if (menu) {
        menu->Show(action.promoGiftHistoryItem, action.promoGift);
    }
    return menu;
}

void PromoGiftMenu::DeclareFields(Fields& fields) {
    GiftRewardMenu::DeclareFields(fields);
    fields.Add("descriptionLabel", descriptionLabel);
}

// Stores the history and the gift for Claim, which runs later and has no parameters.
void PromoGiftMenu::Show(Item::PromoGiftHistoryItem* historyItem, PromoGiftDescription* gift) {
    promoGiftHistoryItem = historyItem;
    promoGiftDescription = gift;
    if (descriptionLabel) {
        descriptionLabel->SetTextId(gift->customText);
    }
    ShowPortrait(gift->portraitPrefab, gift->actorId, gift->animation);
    // The loot is created anew at each showing and is not saved here. A gift without loot shows an
    // empty reward list.
    const Ptr<Loots> rolled = gift->loot ? gift->loot->CreateLoots() : nullptr;
    ShowRewards(rolled ? rolled->rewards : LootRewards());
}

// Only entries of the promotional kind take a count; others are left as they were made.
void PromoGiftMenu::OnRewardEntryMade(RewardEntry& entry, LootReward& reward) {
    if (auto* counted = As<PromoGiftRewardEntry>(&entry)) {
        counted->SetRewardCount(reward.GetCount());
    }
}

void PromoGiftMenu::Claim() {
    if (promoGiftHistoryItem && promoGiftDescription) {
        promoGiftHistoryItem->ClaimPromoGift(promoGiftDescription->id);
    }
}
