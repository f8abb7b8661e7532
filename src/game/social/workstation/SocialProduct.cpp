/*
 * Holds one ordered product from order to reward: its loot is created with it, an appointment
 * times it, and a flag says that it is done. Start sets the appointment going, TryComplete or
 * TrySkip sets the flag, and TryCollect hands out the rewards only once the flag is set. The clock
 * alone never completes a product: CanBeCompleted merely says that it may be. The description
 * supplies duration, experience and loot, while the product's own state goes to and from a save
 * record.
 */
#include "game/social/workstation/SocialProduct.h"

#include <algorithm>

#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryItemDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/relationships/LootSocialExpReward.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// Reads the loot table of the description, not the loot already created for a product. Both the
// count and the storage id come from this first entry, so the check for room looks at one item
// even if the table lists more.
LootSubEntryItemDescription* FirstItemEntry(const SocialProductDescription& product) {
    const LootDescription* table = product.loot ? product.loot->GetLootDescription() : nullptr;
    if (!table) {
        return nullptr;
    }
    const std::vector<LootSubEntryItemDescription*> entries = table->GetPossibleItemEntries();
    return entries.empty() ? nullptr : entries.front();
}

// Without a relationship item there is no bond to count, so the full duration applies.
float BenefitSeconds(const LocalPlayer& player, const std::string& userId) {
    const RelationshipItem* relationships = player.FindItemWithType<RelationshipItem>();
    return relationships ? relationships->GetRelationshipBenefitSeconds(userId) : 0;
}

}  // namespace

void SocialProductDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("socialExp", socialExp, 0);
    fields.DurationSeconds(duration);
    fields.Child("cost", cost);
    fields.Attribute("iconName", iconName);
    Lootable::DeclareField(fields, loot);
    fields.Child("requirements", requirements);
}

Ptr<SocialProduct> SocialProductDescription::CreateSocialProduct(const std::string& userId) {
    return Make<SocialProduct>(this, userId);
}

bool SocialProductDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements.Get());
}

std::vector<ItemDescription*> SocialProductDescription::GetLootItemDescriptions() const {
    const LootDescription* table = loot ? loot->GetLootDescription() : nullptr;
    return table ? table->GetPossibleItems() : std::vector<ItemDescription*>{};
}

// Can be negative when the benefit is larger than the duration: 600 less 900 gives -300.
// SocialProduct::Start raises such a result to 0.
float SocialProductDescription::GetDurationMinusBenefits(float relationshipBenefitSeconds) const {
    return static_cast<float>(duration) - relationshipBenefitSeconds;
}

SceneObject* SocialProductDescription::CreateIcon(SceneObject* parent) const {
    if (!iconName.empty()) {
        return MenuUtils::CreateSpriteIcon(iconName, parent);
    }
    const LootDescription* table = loot ? loot->GetLootDescription() : nullptr;
    ItemDescription* item = table ? table->GetPossibleItem() : nullptr;
    return item ? item->CreateIcon(parent) : nullptr;
}

SocialProduct::SocialProduct(SocialProductDescription* description, std::string userId)
    : socialProductDescription(description),
      userId(std::move(userId)),
      loots(description && description->loot ? description->loot->CreateLoots() : nullptr),
      appointment(Make<Item::Appointment>()) {}

bool SocialProduct::HasStarted() const {
    return appointment->HasStarted();
}

std::optional<DateTime> SocialProduct::GetStartTime() const {
    return HasStarted() ? std::optional(appointment->StartTime()) : std::nullopt;
}

std::optional<DateTime> SocialProduct::GetCompleteTime() const {
    return HasStarted() ? std::optional(appointment->StartTime().AddSeconds(appointment->DurationSeconds()))
                        : std::nullopt;
}

std::optional<float> SocialProduct::GetTimeLeft(DateTime now) const {
    // Tested before the end time, because a skipped product has nothing left to wait for, whatever
    // its planned end. A product that was neither skipped nor started gives no value, which
    // differs from 0, the answer for one whose time is up.
    if (appointment->IsSkipped()) {
        return 0.0F;
    }
    const std::optional<DateTime> end = GetCompleteTime();
    if (!end) {
        return std::nullopt;
    }
    return std::max(static_cast<float>((*end - now).TotalSeconds()), 0.0F);
}

bool SocialProduct::CanBeCompleted(DateTime now) const {
    if (appointment->IsSkipped()) {
        return true;
    }
    const std::optional<DateTime> end = GetCompleteTime();
    // The end itself counts as done: a product started at 10:00:00 for 60 seconds can be completed
    // from 10:01:00 on.
    return end && now >= *end;
}

CostDescription* SocialProduct::GetSkipCost(DateTime now) const {
    if (!HasStarted() || IsAppointmentSkipped()) {
        return nullptr;
    }
    return appointment->GetSkipCost(now);
}

bool SocialProduct::IsAppointmentSkipped() const {
    return appointment->IsSkipped();
}

void SocialProduct::Start(DateTime startTime, LocalPlayer& localPlayer, const std::string& helperId) {
    const float seconds = socialProductDescription->GetDurationMinusBenefits(BenefitSeconds(localPlayer, helperId));
    // Keeps the appointment from getting a negative length. With a duration of 600 and a benefit
    // of 900 the product takes 0 seconds and can be completed at its start time.
    appointment->Start(startTime, std::max(seconds, 0.0F));
}

bool SocialProduct::TryComplete(DateTime now) {
    if (!CanBeCompleted(now)) {
        return false;
    }
    completed = true;
    return true;
}

int SocialProduct::GetProductCount() const {
    const LootSubEntryItemDescription* entry = FirstItemEntry(*socialProductDescription);
    return entry ? entry->count : 0;
}

int SocialProduct::GetProductStorageId() const {
    const LootSubEntryItemDescription* entry = FirstItemEntry(*socialProductDescription);
    const auto* ingredient = entry ? As<IngredientItemDescription>(entry->GetItemDescription()) : nullptr;
    return ingredient ? ingredient->storageId : 0;
}

bool SocialProduct::TryCollect(LocalPlayer& player, DateTime /*now*/, LootRewards& lootRewards) {
    // Emptied first, so that a refused collection leaves no rewards of an earlier call in the
    // caller's list.
    lootRewards.clear();
    if (!completed) {
        return false;
    }
    // A product whose loot names no item needs no room.
    const int storageId = GetProductStorageId();
    // Must come before the loot is changed below. A refused product stays as it was and can be
    // tried again after the player has made room.
    if (storageId != 0 && !Item::IngredientStorage::HasCapacityLeftInStorage(player, storageId, GetProductCount())) {
        return false;
    }
    if (!loots) {
        loots = Make<Loots>();
    }
    // Appended to the product's own loot, so each successful call adds the experience once more.
    // The workstation takes the product out of its queue after a success, which keeps this to one
    // time.
    loots->rewards.push_back(Make<LootSocialExpReward>(socialProductDescription->socialExp));
    const auto context = Make<SocialExpLootContext>(player, userId);
    lootRewards = loots->CreateRewardletRewards(*context, nullptr);
    return true;
}

bool SocialProduct::TrySkip(LocalPlayer& player, DateTime now) {
    // A product whose time has run out is completed for free, so no gems are taken for it.
    if (HasStarted() && !IsAppointmentSkipped() && appointment->IsCompleted(now)) {
        return false;
    }
    GemSpendAnalyticsEvent event(&player, GemSpendGameAction::SkipTimeSocialCollectibles, GemSpendType::SkipTime,
                                 GemSpendGameFeature::CoreLoop_Production_SocialCollectibles,
                                 GuildEventManager::GetActiveGuildEventLevel());
    // The event goes along with the purchase but is sent only after it succeeds, so a refused
    // payment reports no spending.
    if (!appointment->TryBuySkip(player, now, &event)) {
        return false;
    }
    // Names only the first reward, and only if it is an item. The experience reward is not in the
    // list yet, since TryCollect adds it.
    const auto* item = loots && !loots->rewards.empty() ? As<LootItemReward>(loots->rewards.front()) : nullptr;
    if (item && item->itemDescription) {
        event.AddParam(AnalyticsEventParameter::collectibleName, item->itemDescription->Name());
    }
    event.Send();
    completed = true;
    return true;
}

Ptr<SocialProductNode> SocialProduct::WriteSaveData() const {
    auto node = Make<SocialProductNode>();
    node->appointment = appointment->WriteNode();
    node->userId = userId;
    node->productId = socialProductDescription->id;
    // Written even when there is no loot, as an empty list of rewards.
    node->loot = Loots::WriteLootsNode(loots ? loots->rewards : LootRewards{});
    node->completed = completed;
    return node;
}

void SocialProduct::ReadSaveData(const SocialProductNode& record) {
    if (record.appointment) {
        appointment->ReadNode(record.appointment.Get());
    }
    // User id and loot keep the values from the constructor when the record lacks them, whereas
    // the completed flag is always taken over. Loot in the record replaces the loot that the
    // constructor has just created, so a reload does not change the reward.
    if (record.userId) {
        userId = *record.userId;
    }
    if (record.loot) {
        loots = Make<Loots>();
        loots->ReadSaveData(*record.loot);
    }
    completed = record.completed;
}
