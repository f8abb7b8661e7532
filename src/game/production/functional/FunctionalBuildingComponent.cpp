/*
 * Runs the working cycle of a functional building: a stocking starts its appointment, friends may
 * help while that runs, and a collection pays out and resets it for the next stocking. The phase
 * is not stored but worked out from the appointment and the `now` that the caller passes in, and
 * the helps are read from the owner's messages each time. The Try methods test first and change
 * state afterwards. Stockings add up until TryUpgrade may swap the whole item for that of the next
 * level. CatCafeComponent keeps all these rules and attaches another scene component.
 */
#include "game/production/functional/FunctionalBuildingComponent.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/Loots.h"
#include "game/production/functional/FunctionalBuilding.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/social/help/HelpManager.h"
#include "game/social/help/HelpService.h"
#include "game/social/relationships/LootSocialExpReward.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

using Parameter = AnalyticsEventParameter;

constexpr float kPercent = 100;

}  // namespace

// The appointment exists from construction on and its pointer is const, so the methods below use
// it without a null check. An idle building has one that has not started.
FunctionalBuildingComponent::FunctionalBuildingComponent(FunctionalBuildingDescription* description)
    : InteractiveBuildingComponent(description),
      functionalBuildingDescription(description),
      appointment(Make<Item::Appointment>()) {}

// Needs an item, which is why GetHelpMessages tests for one before it calls this.
int FunctionalBuildingComponent::Uid() const {
    return GetItem()->Uid();
}

std::vector<FunctionalBuildingHelpMessageNode*> FunctionalBuildingComponent::GetHelpMessages() const {
    const LocalPlayer* owner = Owner();
    if (!owner || !GetItem()) {
        return {};
    }
    std::vector<FunctionalBuildingHelpMessageNode*> messages = owner->GetMessages<FunctionalBuildingHelpMessageNode>();
    // The owner's messages may concern his other functional buildings, so only those with this uid
    // stay: of messages for 7, 9 and 7, building 7 keeps two.
    std::erase_if(messages,
                  [uid = Uid()](const FunctionalBuildingHelpMessageNode* message) { return message->uid != uid; });
    return messages;
}

// For one `now`, exactly one of IsActive, CanCollect and CanActivate is true. Work of one hour
// started at 10:00 is active at 10:30 and can be collected at 11:30; only an appointment that has
// not started can be activated.
bool FunctionalBuildingComponent::IsActive(DateTime now) const {
    return appointment->HasStarted() && !appointment->IsCompleted(now);
}

bool FunctionalBuildingComponent::CanCollect(DateTime now) const {
    return appointment->HasStarted() && appointment->IsCompleted(now);
}

bool FunctionalBuildingComponent::CanActivate() const {
    return !appointment->HasStarted();
}

// Empty both before the work starts and after it has ended, so an empty result alone doesn't tell
// an idle building from a finished one.
std::optional<DateTime> FunctionalBuildingComponent::GetCompleteTime(DateTime now) const {
    return IsActive(now) ? std::optional(appointment->GetCompleteTime()) : std::nullopt;
}

bool FunctionalBuildingComponent::CanBeHelped(DateTime now, const LocalPlayer& playerHelping) const {
    // With no help slots the messages aren't read at all. With 3 slots, 2 messages leave room for
    // one more helper and 3 refuse him; a player who already has a message here is refused even
    // while slots are free.
    return functionalBuildingDescription->socialHelpCount > 0 && IsActive(now) &&
           std::ssize(GetHelpMessages()) < functionalBuildingDescription->socialHelpCount && !HasHelped(playerHelping);
}

// A help is known only by its message, so the answer depends on what the owner's list holds now.
bool FunctionalBuildingComponent::HasHelped(const LocalPlayer& playerHelping) const {
    return std::ranges::any_of(GetHelpMessages(), [&](const FunctionalBuildingHelpMessageNode* message) {
        return message->helperId == playerHelping.ParseObjectId();
    });
}

float FunctionalBuildingComponent::GetProgressRemainingToUpgrade() const {
    const FunctionalBuildingDescription* next = functionalBuildingDescription->GetNextLevelDescription();
    if (!next) {
        return 0;
    }
    // Keeps the division below from a zero divisor, and agrees with CanUpgrade, which asks for no
    // stocking in this case.
    if (next->upgradeRestockCount <= 0) {
        return 0;
    }
    // With 12 stockings needed, 3 give 1 - 0.25 = 0.75. At 15 the result would be -0.25, which is
    // raised to 0.
    return std::max(0.0f, 1 - static_cast<float>(restockCount) / static_cast<float>(next->upgradeRestockCount));
}

bool FunctionalBuildingComponent::TryActivate(DateTime now, bool withValidation) {
    LocalPlayer* owner = Owner();
    if (!owner || !CanActivate()) {
        return false;
    }
    // Made before the deduction, which is handed the event, but sent only once the work has
    // started. A refused payment therefore sends nothing.
    ZarvoAnalyticsEvent event(AnalyticsEventName::startFunctional, owner);
    const CostGroupDescription* cost = functionalBuildingDescription->productionCost;
    if (cost && !cost->TryDeductFromPlayer(*owner, &event)) {
        return false;
    }
    appointment->Reset();
    appointment->Start(now, static_cast<float>(functionalBuildingDescription->duration));
    // Counted at the start and not at the collection, so CanUpgrade can turn true while the work
    // still runs.
    ++restockCount;
    if (withValidation) {
        ValidationManager::Instance()->StartFunctionalBuilding(Uid());
    }
    AddCommonEventParameters(event, *functionalBuildingDescription);
    event.Send();
    // Fired last, so that listeners find the appointment started and the stocking counted.
    ActivateEvent.Fire();
    return true;
}

bool FunctionalBuildingComponent::TryCancel(DateTime now) {
    // Finished work is refused as well as idle, so a late cancel can't throw away rewards that
    // wait to be collected.
    if (!IsActive(now)) {
        return false;
    }
    appointment->Reset();
    return true;
}

bool FunctionalBuildingComponent::TryCollect(DateTime now, LootRewards& standardRewards,
                                             std::vector<LootFriendBonusReward>& friendsBonusRewards,
                                             LootRewards& questRewards, bool withValidation) {
    // Cleared before the first test, so that a refused call doesn't leave the results of an
    // earlier one in the caller's lists.
    standardRewards.clear();
    friendsBonusRewards.clear();
    questRewards.clear();
    LocalPlayer* owner = Owner();
    if (!owner || !CanCollect(now)) {
        return false;
    }
    const FunctionalBuildingDescription& level = *functionalBuildingDescription;
    // Read once and used for the slot figure, the number of bonuses, the pairing and the removal.
    // All four must speak of the same helpers in the same order.
    const std::vector<FunctionalBuildingHelpMessageNode*> taken = GetHelpMessages();

    ZarvoAnalyticsEvent event(AnalyticsEventName::collectFunctional, owner);
    AddCommonEventParameters(event, level);
    if (level.GetNextLevelDescription()) {
        event.AddParam(Parameter::progressRemainingPerc, GetProgressRemainingToUpgrade());
    }
    // 2 helpers in 4 slots give 50. A level without slots reports 0 instead of dividing by zero.
    const float helpSlotPercFull = level.socialHelpCount > 0 ? static_cast<float>(taken.size()) * kPercent /
                                                                   static_cast<float>(level.socialHelpCount)
                                                             : 0;
    event.AddParam(Parameter::helpSlotPercFull, helpSlotPercFull);

    // Comes before the journal call because the journal entry carries these rewards.
    questRewards = ReportTaskAction(*owner, QuestTaskAction::CollectFunctionalItem);
    if (withValidation) {
        ValidationManager::Instance()->CollectFunctionalBuilding(Uid(), Loots::WriteLootsNode(questRewards));
    }

    LootRewards bonuses;
    const Ptr<Loots> loots = level.CreateLoots(static_cast<int>(taken.size()), bonuses);
    const Ptr<LootContext> context = CreateLootContext();
    if (loots) {
        standardRewards = loots->AddPendingRewardsToPlayer(*owner, &event, context);
    }
    // Must follow the assignment from the loots, which replaces the whole list and would drop
    // anything added earlier.
    standardRewards.insert(standardRewards.end(), questRewards.begin(), questRewards.end());
    // The bonuses are handed out apart from the building's own loot, so the caller can show each
    // one with the friend who earned it.
    const LootRewards paired = TakeHelpBonuses(taken, std::move(bonuses), friendsBonusRewards);
    if (!paired.empty()) {
        Make<Loots>(paired)->AddPendingRewardsToPlayer(*owner, &event, context);
    }

    event.Send();
    // Reset comes at the end because CanCollect relies on the started appointment. From here
    // CanActivate is true, and the messages go next so that the helps just paid aren't counted
    // again.
    appointment->Reset();
    owner->RemoveMessages(taken, now);
    return true;
}

// Pairs by position: the first message gets the first bonus, and so on. Messages A, B and C with
// the bonuses coins and null give the single pair A and coins, since B's slot is empty and C lies
// past the end.
LootRewards FunctionalBuildingComponent::TakeHelpBonuses(
    const std::vector<FunctionalBuildingHelpMessageNode*>& taken, LootRewards bonuses,
    std::vector<LootFriendBonusReward>& friendsBonusRewards) const {
    // A slot without a reward pays nothing, but its helper's message goes all the same.
    LootRewards paired;
    for (size_t index = 0; index < taken.size() && index < bonuses.size(); ++index) {
        if (bonuses[index]) {
            friendsBonusRewards.push_back({taken[index], bonuses[index]});
            paired.push_back(bonuses[index]);
        }
    }
    return paired;
}

// The helper pays the cost and earns the rewards, while the owner's side gains only a message. A
// full building, finished work or a second help by the same player is refused before anything is
// charged.
bool FunctionalBuildingComponent::TryHelp(DateTime now, LocalPlayer& playerHelping, bool withCash,
                                          LootRewards& rewards) {
    rewards.clear();
    LocalPlayer* owner = Owner();
    if (!owner || !CanBeHelped(now, playerHelping)) {
        return false;
    }
    const CostGroupDescription* cost = functionalBuildingDescription->helpCost;
    if (withCash && cost) {
        GemSpendAnalyticsEvent gemSpend(&playerHelping, GemSpendGameAction::HelpFunctionalItem,
                                        GemSpendType::Ingredients, GemSpendGameFeature::FunctionalItems);
        // Buys only what is missing and leaves the payment to the deduction below, which serves
        // both ways of helping. If the cost asks for 5 and he has 3, he buys 2 and then pays all
        // 5.
        if (!IngredientUtils::TryBuyMissingIngredientsFromCost(*cost, playerHelping, gemSpend, false)) {
            return false;
        }
    }
    if (cost && !cost->TryDeductFromPlayer(playerHelping, nullptr)) {
        return false;
    }
    // Both ids must be set before the message can count: GetHelpMessages matches the uid and
    // HasHelped the helper. Once it is in the owner's list, it fills a slot.
    const Ptr<FunctionalBuildingHelpMessageNode> message = CreateHelpMessage();
    message->helperId = playerHelping.ParseObjectId();
    message->uid = Uid();
    owner->AddMessage(message);

    const LootRewards questRewards = ReportTaskAction(playerHelping, QuestTaskAction::HelpWithFunctionalBuilding);
    // Given to the helper at once and sent along by SendHelp, but not part of `rewards`.
    Make<Loots>(questRewards)->AddToPlayer(playerHelping, nullptr);

    ZarvoAnalyticsEvent event(AnalyticsEventName::helpFunctional, &playerHelping);
    AddCommonEventParameters(event, *functionalBuildingDescription);
    event.AddParam(Parameter::hoursRemaining, AnalyticsEventUtils::HoursToTwoDecimals(appointment->GetTimeLeft(now)));
    // Assigns the whole list, so the bond's rewards have to be appended after it.
    rewards = HelpManager::CreditHelpPoints(playerHelping, GetHelpPoints());
    // The helper's bond with the owner grows too, when he has one.
    if (const int socialExp = GetHelpSocialExp(); socialExp > 0) {
        const auto context = Make<SocialExpLootContext>(playerHelping, owner->userId);
        const LootRewards bond = Make<Loots>(LootRewards{Make<LootSocialExpReward>(socialExp)})
                                     ->AddPendingRewardsToPlayer(playerHelping, nullptr, context.Get());
        rewards.insert(rewards.end(), bond.begin(), bond.end());
    }
    SendHelp(owner->userId, withCash, questRewards);
    HelpManager::DecrementCachedHelpRequestsCountForUser(owner->userId);
    event.Send();
    FireHelpEvent();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyFunctionalBuildingHelped(this);
    }
    return true;
}

Ptr<FunctionalBuildingHelpMessageNode> FunctionalBuildingComponent::CreateHelpMessage() const {
    return Make<FunctionalBuildingHelpMessageNode>();
}

// Without settings the result is 0, and TryHelp then skips the bond altogether.
int FunctionalBuildingComponent::GetHelpSocialExp() const {
    const FunctionalBuildingSettingsDescription* settings = FunctionalBuildingSettingsDescription::Instance();
    return settings ? settings->socialExp : 0;
}

int FunctionalBuildingComponent::GetHelpPoints() const {
    const FunctionalBuildingSettingsDescription* settings = FunctionalBuildingSettingsDescription::Instance();
    return settings ? settings->helpPoints : 0;
}

void FunctionalBuildingComponent::SendHelp(const std::string& ownerId, bool withCash,
                                           const LootRewards& questRewards) const {
    if (HelpService* help = HelpService::Instance()) {
        withCash ? help->HelpWithFunctionalBuildingForCash(ownerId, Uid(), questRewards)
                 : help->HelpWithFunctionalBuilding(ownerId, Uid(), questRewards);
    }
}

bool FunctionalBuildingComponent::CanUpgrade() const {
    const FunctionalBuildingDescription* next = functionalBuildingDescription->GetNextLevelDescription();
    // The threshold belongs to the next level, not to this one: if that asks for 10, then 9
    // stockings refuse and 10 pass. The last level has no next and can't be upgraded.
    return next && restockCount >= next->upgradeRestockCount;
}

bool FunctionalBuildingComponent::TryUpgrade(DateTime now, int activeLayoutId, GridPosition newGridPosition,
                                             BuildingFacing newBuildingFacing, Ptr<Item::BuildingItem>& buildingItem,
                                             bool withValidation) {
    // Stays null on every refusal, so the caller can't take an earlier item for the new one.
    buildingItem = nullptr;
    LocalPlayer* owner = Owner();
    Item::BuildingItem* oldItem = GetBuildingItem();
    if (!owner || !oldItem || !CanUpgrade()) {
        return false;
    }
    FunctionalBuildingDescription* next = functionalBuildingDescription->GetNextLevelDescription();
    if (!next->itemDescription) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::upgradeFunctional, owner);
    // The level is that of the next description, while the name still comes from this item, which
    // hasn't been replaced yet.
    AddCommonEventParameters(event, *next);
    if (next->upgradeCost && !next->upgradeCost->TryDeductFromPlayer(*owner, &event)) {
        return false;
    }
    event.Send();

    const Ptr<Item::BuildingItem> upgraded = As<Item::BuildingItem>(next->itemDescription->CreateItem());
    // The new item takes over every layout of the old one, and only then is the active layout
    // overwritten. With layouts 1 and 2 and 2 active, 1 keeps its place and 2 gets the new one;
    // the reverse order would restore the old place.
    for (const BuildingItemLayout* layout : oldItem->Layouts()) {
        upgraded->SetLayout(layout->layoutId, layout->gridPosition, layout->facing);
    }
    upgraded->SetLayout(activeLayoutId, newGridPosition, newBuildingFacing);
    // The journal needs the uid of the replaced item beside the new building, to tie the two
    // together.
    const int previousUid = oldItem->Uid();
    // The old item may go with its last owner, so it is held until the journal has read it.
    const Ptr<Item::BuildingItem> replaced = oldItem;
    owner->AddItem(upgraded);
    owner->RemoveItem(replaced);
    if (auto* construction = upgraded->FindComponent<Item::BuildableBuildingComponent>()) {
        construction->StartBuilding(now);
    }
    if (withValidation) {
        ValidationManager::Instance()->UpgradeFunctionalBuilding(upgraded->GetPlacedBuilding(activeLayoutId),
                                                                 activeLayoutId, previousUid);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyFunctionalBuildingLevelUp(this);
    }
    buildingItem = upgraded;
    return true;
}

void FunctionalBuildingComponent::AddCommonEventParameters(
    AnalyticsEvent& event, const FunctionalBuildingDescription& levelDescription) const {
    if (GetItem()) {
        event.AddParam(Parameter::functionalItemName, GetItem()->description->Name());
    }
    event.AddParam(Parameter::functionalItemLevel, levelDescription.level);
}

Ptr<LootContext> FunctionalBuildingComponent::CreateLootContext() const {
    // Dereferences the owner without a test, so callers must have checked him first, as TryCollect
    // does.
    return Make<LootContext>(*Owner());
}

Component* FunctionalBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    return Adopt(object->Add<FunctionalBuilding>());
}

// The base class writes first and the appointment follows; the binary reader below must keep this
// order.
void FunctionalBuildingComponent::WriteSaveData(BinaryWriter& writer) {
    ItemComponent::WriteSaveData(writer);
    appointment->WriteSaveData(writer);
}

void FunctionalBuildingComponent::ReadSaveData(BinaryReader& reader) {
    ItemComponent::ReadSaveData(reader);
    appointment->ReadSaveData(reader);
}

Ptr<Utils::JsonNode> FunctionalBuildingComponent::WriteSaveData() {
    const auto node = Make<FunctionalBuildingComponentNode>();
    node->appointment = appointment->WriteNode();
    node->restockCount = restockCount;
    return node;
}

void FunctionalBuildingComponent::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<FunctionalBuildingComponentNode>(record);
    appointment->ReadNode(node.appointment);
    // A negative count in the record becomes 0. Otherwise -3 of 12 would give a remaining progress
    // of 1.25, above its upper limit of 1.
    restockCount = std::max(node.restockCount, 0);
}

// Both members point to the same description; the second keeps the café's own type, so no cast is
// needed to reach it.
CatCafeComponent::CatCafeComponent(CatCafeDescription* description)
    : FunctionalBuildingComponent(description), catCafeDescription(description) {}

// The override is what puts a CatCafeBuilding into the scene in place of the plain
// FunctionalBuilding.
Component* CatCafeComponent::CreateGameObjectComponent(SceneObject* object) {
    return Adopt(object->Add<CatCafeBuilding>());
}
