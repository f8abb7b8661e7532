/*
 * Runs a delayed gift from its first showing to its collection. The state lives in the
 * appointment: none or an unstarted one means that the gift has not been shown, a started one is
 * counting down, and a completed one can be claimed. TryStart creates it, TryClaim credits the
 * loot and removes the item from its player, and the save record carries it between sessions.
 */
#include "game/promotions/gifts/DelayGiftItem.h"

#include <fmt/format.h>

#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PromotionNodes.h"

void DelayGiftItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Seconds("duration", duration);
    Lootable::DeclareField(fields, loot);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("description", description);
    fields.Attribute("actorId", actorId);
}

Ptr<Item::BaseItem> DelayGiftItemDescription::CreateItem() {
    return Make<DelayGiftItem>(this);
}

SceneObject* DelayGiftItemDescription::CreateIcon(SceneObject* parent) {
    // The template is looked up first, so an icon that is unset or missing gives null and no
    // attempt to instantiate it.
    if (iconPrefab.empty() || !Utils::SceneObjectUtils::FindTemplate(iconPrefab)) {
        return nullptr;
    }
    return Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

DelayGiftItem::DelayGiftItem(DelayGiftItemDescription* description)
    : BaseItem(description), delayGiftItemDescription(description) {}

bool DelayGiftItem::HasStarted() const {
    return appointment && appointment->HasStarted();
}

bool DelayGiftItem::CanClaim(DateTime now) const {
    return HasStarted() && appointment->IsCompleted(now);
}

// A result of 0 can mean finished or not yet started, so it does not show that the gift is ready;
// CanClaim tells the two apart.
float DelayGiftItem::GetTimeLeft(DateTime now) const {
    return appointment ? appointment->GetTimeLeft(now) : 0;
}

std::optional<DateTime> DelayGiftItem::GetClaimTime() const {
    if (!HasStarted()) {
        return std::nullopt;
    }
    return appointment->GetCompleteTime();
}

// Acts on the first call only, so showing the menu again neither restarts the countdown nor adds a
// second journal entry.
bool DelayGiftItem::TryStart(DateTime now) {
    if (HasStarted()) {
        return false;
    }
    ValidationManager::Instance()->StartDelayGift(description->id);
    appointment = Make<Item::Appointment>();
    appointment->Start(now, delayGiftItemDescription->duration, 0);
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::delayedGiftTrigger, Owner());
    event->AddParam(AnalyticsEventParameter::delayedGiftName, description->Name());
    event->Send();
    return true;
}

// The gift must still belong to a player, since CanClaim looks at the timer and not at the owner.
// Rewards are emptied even when the claim is refused. A gift without loot is still journalled,
// removed and reported as claimed, with no rewards.
bool DelayGiftItem::TryClaim(DateTime now, LootRewards& rewards) {
    rewards.clear();
    if (!CanClaim(now)) {
        return false;
    }
    ValidationManager::Instance()->ClaimDelayGift(description->id);
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::delayedGiftCollect, Owner());
    event->AddParam(AnalyticsEventParameter::delayedGiftName, description->Name());
    const Lootable* lootable = delayGiftItemDescription->loot;
    const Ptr<Loots> loots = lootable ? lootable->CreateLoots() : nullptr;
    if (!loots) {
        MainController::LogAction("[DelayGiftItem.TryClaim] loots.rewards = null");
    } else {
        // Gaps are logged before they are erased, so the logged index is the place in the list as
        // it was created. For a first reward, a null and a second reward, index 1 is logged and
        // the two real rewards are credited.
        for (std::size_t index = 0; index < loots->rewards.size(); ++index) {
            if (!loots->rewards[index]) {
                MainController::LogAction(
                    fmt::format("[DelayGiftItem.TryClaim] item {0}, loots.rewards {1} = null", description->id, index));
            }
        }
        std::erase(loots->rewards, nullptr);
        rewards = loots->AddPendingRewardsToPlayer(*Owner(), event);
    }
    // The item goes before anyone hears of the claim, which may look for the next gift.
    Owner()->RemoveItem(this, 1);
    event->Send();
    ClaimedEvent.Fire(this);
    return true;
}

Ptr<ItemNode> DelayGiftItem::WriteSaveDataImpl() {
    const auto node = Make<DelayGiftItemNode>();
    // A gift that was not shown yet is saved without an appointment, and so loads as not started.
    if (HasStarted()) {
        node->appointment = appointment->WriteNode();
    }
    return node;
}

void DelayGiftItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<DelayGiftItemNode>(&record);
    // Dropped first, so that a record without an appointment puts the gift back to not started and
    // does not keep an old timer.
    appointment = nullptr;
    if (node && node->appointment) {
        appointment = Make<Item::Appointment>();
        appointment->ReadNode(node->appointment);
    }
}
