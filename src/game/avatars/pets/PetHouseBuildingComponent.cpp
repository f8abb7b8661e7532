/*
 * Runs a pet's bond, name and outfit on top of the stocking cycle inherited from the base class.
 * Stocking starts the bond cooldown, each claim restarts it, and a collection turns the pending
 * experience into bond experience and then into as many levels as that pays for. Loot rolled for a
 * level waits in a map keyed by level until a caller takes it out. Operations test everything that
 * can refuse first, then change state, and then report to the validation journal. Saving and
 * loading also serve the upgrade, which moves the pet's state to the upgraded building through the
 * same record.
 */
#include "game/avatars/pets/PetHouseBuildingComponent.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/NameGroupDescription.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/pets/PetBuilding.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/avatars/pets/PetSettingsDescription.h"
#include "game/foundation/localisation/WordFilterDescription.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Appointment.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootBondExpReward.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/help/HelpService.h"
#include "game/world/buildings/BuildingItem.h"

namespace {

using Parameter = AnalyticsEventParameter;

/// Enough that a group of two names all but never fails to give the other one.
constexpr int kNameDraws = 32;
constexpr std::string_view kShopIdle = "IdleShop";

}  // namespace

// The cooldown is created once and the pointer is const, so stocking, claiming and loading all
// work on the same appointment in place.
PetHouseBuildingComponent::PetHouseBuildingComponent(PetHouseDescription* description)
    : FunctionalBuildingComponent(description),
      petHouseDescription(description),
      bondCooldown(Make<Item::Appointment>()) {}

// Can be null, which the progress and level-up checks treat as a level that is never left.
BondLevelDescription* PetHouseBuildingComponent::GetBondLevelDescription() const {
    return PetSettingsDescription::Instance()->GetBondLevelDescription(bondLevel);
}

float PetHouseBuildingComponent::GetBondLevelProgress() const {
    const BondLevelDescription* level = GetBondLevelDescription();
    if (!level || level->exp < 1) {
        return 0;
    }
    // Both sides are cast because integer division would give 0 until the level is full: 30 of 120
    // experience gives 0.25.
    return static_cast<float>(bondExp) / static_cast<float>(level->exp);
}

bool PetHouseBuildingComponent::CanLevelUpBond() const {
    const BondLevelDescription* level = GetBondLevelDescription();
    // A level that asks for nothing would be left over and over, so it is never left.
    return level && level->exp >= 1 && bondExp >= level->exp;
}

bool PetHouseBuildingComponent::IsMaxBondLevel(int level) {
    return PetSettingsDescription::Instance()->IsMaxBondLevel(level);
}

// A cooldown that has not started counts as ready. TryActivate starts one with each stocking, so
// the first claim after stocking still waits a full cooldown.
bool PetHouseBuildingComponent::CanClaimBond(DateTime now) const {
    return IsActive(now) && (!bondCooldown->HasStarted() || bondCooldown->IsCompleted(now));
}

// Only the start is tested, so a cooldown that has already run out still gives its end, which then
// lies before now.
std::optional<DateTime> PetHouseBuildingComponent::GetBondCompleteTime(DateTime now) const {
    if (!IsActive(now) || !bondCooldown->HasStarted()) {
        return std::nullopt;
    }
    return bondCooldown->GetCompleteTime();
}

// Loot can roll to nothing and still leave an entry for its level, so finding the key is not
// enough.
bool PetHouseBuildingComponent::HasBondLevelPendingRewards(int level) const {
    const auto kept = bondLevelPendingRewards.find(level);
    return kept != bondLevelPendingRewards.end() && !kept->second.empty();
}

LootRewards PetHouseBuildingComponent::GetAndRemoveBondLevelPendingRewards(int level) {
    const auto kept = bondLevelPendingRewards.find(level);
    if (kept == bondLevelPendingRewards.end()) {
        return {};
    }
    // Moved out before the erase, which destroys the entry. A second call for the same level
    // therefore returns an empty list, and the caller holds the only copy.
    LootRewards rewards = std::move(kept->second);
    bondLevelPendingRewards.erase(kept);
    return rewards;
}

// TryEquipItem keeps one part per category, so the first match is the one it put there.
PetPartItemDescription* PetHouseBuildingComponent::GetEquippedItem(ItemCategory category) const {
    const auto worn = std::ranges::find(equippedItems, category, &PetPartItemDescription::category);
    return worn == equippedItems.end() ? nullptr : worn->Get();
}

bool PetHouseBuildingComponent::IsWorn(const PetPartItemDescription* part) const {
    return std::ranges::any_of(equippedItems, [&](const PetPartItemDescription* worn) { return worn == part; });
}

std::vector<int> PetHouseBuildingComponent::GetEquippedItemIds() const {
    std::vector<int> ids;
    for (const PetPartItemDescription* part : equippedItems) {
        ids.push_back(part->id);
    }
    return ids;
}

bool PetHouseBuildingComponent::IsNameValid(std::string_view candidate) {
    const Ptr<PetSettingsDescription> settings = PetSettingsDescription::Instance();
    const int length = Utf16Length(candidate);
    const auto* filter = DescriptionDatabase::FindDescription<WordFilterDescription>(ZarvoConstants::WORD_FILTER_ID);
    // Both limits are inclusive. Without a filter description the length alone decides.
    return length >= settings->minNameLength && length <= settings->maxNameLength &&
           !(filter && filter->ContainsFilterWords(candidate));
}

// The base is told not to validate, because the start is journalled here as a pet start. When the
// base refuses, the cooldown keeps running as it was.
bool PetHouseBuildingComponent::TryActivate(DateTime now, bool withValidation) {
    if (!FunctionalBuildingComponent::TryActivate(now, false)) {
        return false;
    }
    bondCooldown->Reset();
    bondCooldown->Start(now, petHouseDescription->bondCooldownDuration);
    if (withValidation) {
        ValidationManager::Instance()->StartPet(Uid());
    }
    return true;
}

bool PetHouseBuildingComponent::TryClaimBond(DateTime now, LootRewards& rewards) {
    // Cleared before the checks, so a refused claim never leaves the caller with rewards from an
    // earlier one.
    rewards.clear();
    LocalPlayer* owner = Owner();
    if (!owner || !CanClaimBond(now)) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::collectPetBond, owner);
    // The event is passed along while the rewards are added and is sent only at the end, once the
    // common parameters are on it too.
    rewards = Make<Loots>(LootRewards{Make<LootPendingBondExpReward>(PetSettingsDescription::Instance()->bondExp)})
                  ->AddPendingRewardsToPlayer(*owner, &event, CreateLootContext());
    // The new cooldown counts from the claim and not from the end of the old one, so late claims
    // do not add up: with 60 minutes, one that ended at 10:00 and is claimed at 10:45 ends next at
    // 11:45.
    bondCooldown->Reset();
    bondCooldown->Start(now, petHouseDescription->bondCooldownDuration);
    ValidationManager::Instance()->ClaimPetBond(Uid());
    AddCommonEventParameters(event, *petHouseDescription);
    event.Send();
    return true;
}

bool PetHouseBuildingComponent::TryCollect(DateTime now, LootRewards& standardRewards,
                                           std::vector<LootFriendBonusReward>& friendsBonusRewards,
                                           LootRewards& questRewards, bool withValidation) {
    if (!FunctionalBuildingComponent::TryCollect(now, standardRewards, friendsBonusRewards, questRewards, false)) {
        return false;
    }
    // Reached only after the base has collected, so a refused collection keeps the pending
    // experience for the next try.
    if (pendingBondExp > 0) {
        const LootRewards collected = Make<Loots>(LootRewards{Make<LootBondExpReward>(pendingBondExp)})
                                          ->AddPendingRewardsToPlayer(*Owner(), nullptr, CreateLootContext());
        // Appended to what the base put there, so the caller sees the bond experience among the
        // standard rewards.
        standardRewards.insert(standardRewards.end(), collected.begin(), collected.end());
    }
    pendingBondExp = 0;
    // One collection can pay for several levels. With 35 experience and levels that cost 10, 20
    // and 30, two are gained and 5 is left over. The loop ends because each pass takes off at
    // least 1.
    while (TryLevelUpBond()) {
    }
    if (withValidation) {
        ValidationManager::Instance()->CollectPet(Uid(), Loots::WriteLootsNode(questRewards));
    }
    return true;
}

// Gains one level at most and returns true even when no loot was rolled, since the caller repeats
// it until the experience no longer suffices.
bool PetHouseBuildingComponent::TryLevelUpBond() {
    if (!CanLevelUpBond()) {
        return false;
    }
    const int before = bondLevel;
    // Must come before the level changes, because the price is that of the level being left.
    // CanLevelUpBond has already ruled out a null description.
    bondExp -= GetBondLevelDescription()->exp;
    // At the maximum the experience is still spent and the loot still rolled, but the level stays.
    if (!IsMaxBondLevel(before)) {
        ++bondLevel;
    }
    const Lootable* loot = petHouseDescription->levelUpBondLootable;
    const Ptr<Loots> rolled = loot ? loot->CreateLoots() : nullptr;
    if (rolled) {
        const LootRewards rewards = rolled->AddPendingRewardsToPlayer(*Owner(), nullptr, CreateLootContext());
        // Keyed by the level after the step. Rewards are added to the entry and do not replace it,
        // because repeated steps at the maximum level land on the same key.
        LootRewards& kept = bondLevelPendingRewards[bondLevel];
        kept.insert(kept.end(), rewards.begin(), rewards.end());
    }
    return true;
}

Ptr<FunctionalBuildingHelpMessageNode> PetHouseBuildingComponent::CreateHelpMessage() const {
    return Make<PetHelpMessageNode>();
}

int PetHouseBuildingComponent::GetHelpSocialExp() const {
    const PetSettingsDescription* settings = PetSettingsDescription::Instance();
    return settings ? settings->socialExp : 0;
}

int PetHouseBuildingComponent::GetHelpPoints() const {
    const PetSettingsDescription* settings = PetSettingsDescription::Instance();
    return settings ? settings->helpPoints : 0;
}

void PetHouseBuildingComponent::SendHelp(const std::string& ownerId, bool withCash,
                                         const LootRewards& questRewards) const {
    if (HelpService* help = HelpService::Instance()) {
        withCash ? help->HelpWithPetForCash(ownerId, Uid(), questRewards)
                 : help->HelpWithPet(ownerId, Uid(), questRewards);
    }
}

// The requirement is read from the next level's description, not the current one: if that asks for
// 5, a bond level of 5 passes and 4 does not.
bool PetHouseBuildingComponent::CanUpgrade() const {
    const PetHouseDescription* next = petHouseDescription->GetNextPetHouseDescription();
    return next && bondLevel >= next->bondLevelRequired;
}

bool PetHouseBuildingComponent::TryUpgrade(DateTime now, int activeLayoutId, GridPosition newGridPosition,
                                           BuildingFacing newBuildingFacing, Ptr<Item::BuildingItem>& buildingItem,
                                           bool withValidation) {
    // The uid and the state are taken before the base call, since buildingItem is handed back by
    // it and the journal has to name the building as it was before.
    const int previousUid = Uid();
    const Ptr<Utils::JsonNode> state = WriteSaveData();
    if (!FunctionalBuildingComponent::TryUpgrade(now, activeLayoutId, newGridPosition, newBuildingFacing, buildingItem,
                                                 false)) {
        return false;
    }
    // The upgraded item has its own component, which takes over the bond, name, outfit and running
    // appointments from the record.
    if (auto* upgraded = buildingItem->FindComponent<PetHouseBuildingComponent>()) {
        upgraded->ReadSaveData(*state);
    }
    if (withValidation) {
        ValidationManager::Instance()->UpgradePet(buildingItem->GetPlacedBuilding(activeLayoutId), previousUid);
    }
    return true;
}

bool PetHouseBuildingComponent::TryChangeName(const std::string& newName) {
    if (!IsNameValid(newName)) {
        return false;
    }
    name = newName;
    ValidationManager::Instance()->ChangePetName(Uid(), newName);
    return true;
}

// An empty draw or the current name uses up one try. With validation the name goes through
// TryChangeName, which checks and journals it; otherwise it is stored as drawn.
void PetHouseBuildingComponent::RandomizeName(bool withValidation) {
    const auto* group = DescriptionDatabase::FindDescription<NameGroupDescription>(ZarvoConstants::PET_NAME_ID);
    if (!group) {
        return;
    }
    for (int draw = 0; draw < kNameDraws; ++draw) {
        const OptionalText drawn = group->GetRandomName();
        if (!drawn || drawn == name) {
            continue;
        }
        if (withValidation) {
            TryChangeName(*drawn);
        } else {
            name = drawn;
        }
        return;
    }
}

bool PetHouseBuildingComponent::TryEquipItem(PetPartItemDescription* part) {
    if (!part || !part->FitsActor(petHouseDescription->actorId) || IsWorn(part)) {
        return false;
    }
    // Has to run before the new part is added, or it would remove that part as well.
    std::erase_if(equippedItems, [&](const PetPartItemDescription* worn) { return worn->category == part->category; });
    equippedItems.emplace_back(part);
    // Fired after the list is complete, so listeners that read the outfit see the new part.
    ItemEquippedEvent.Fire();
    return true;
}

bool PetHouseBuildingComponent::TryBuyAndEquipItem(PetPartItemDescription* part) {
    LocalPlayer* owner = Owner();
    // Repeats the tests of TryEquipItem up front, so that equipping cannot refuse once the cost
    // has been taken.
    if (!owner || !part || !part->FitsActor(petHouseDescription->actorId) || IsWorn(part)) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::changePet, owner);
    const CostGroupDescription* cost = part->Cost();
    // The last step that can refuse. A part without a cost is free and goes straight on.
    if (cost && !cost->TryDeductFromPlayer(*owner, &event)) {
        return false;
    }
    TryEquipItem(part);
    ValidationManager::Instance()->EquipPetPart(Uid(), part->id);
    AddCommonEventParameters(event, *petHouseDescription);
    if (part->category == ItemCategory::FurColor) {
        event.AddParam(Parameter::petColor, part->color.ToHex());
    }
    event.Send();
    return true;
}

void PetHouseBuildingComponent::ApplyEquippedItems(SceneObject* object) const {
    if (!object) {
        return;
    }
    const PuppetUtils::AvatarItems worn(equippedItems.begin(), equippedItems.end());
    for (BodyParts* bodyParts : object->GetAllInChildren<BodyParts>(Inactive::Include)) {
        PuppetUtils::ApplyAvatarItems(bodyParts, worn);
    }
}

SceneObject* PetHouseBuildingComponent::CreateIcon(SceneObject* parent) {
    return CreateShopIcon(*petHouseDescription, parent, equippedItems);
}

// Static, so a house that has no component yet can be shown with chosen parts. Null when the house
// has no item description or that gives no icon.
SceneObject* PetHouseBuildingComponent::CreateShopIcon(const PetHouseDescription& petHouse, SceneObject* parent,
                                                       const std::vector<Ptr<PetPartItemDescription>>& parts) {
    ItemDescription* item = petHouse.itemDescription;
    SceneObject* icon = item ? item->CreateIcon(parent) : nullptr;
    if (!icon) {
        return nullptr;
    }
    const PuppetUtils::AvatarItems worn(parts.begin(), parts.end());
    for (BodyParts* bodyParts : icon->GetAllInChildren<BodyParts>(Inactive::Include)) {
        PuppetUtils::ApplyAvatarItems(bodyParts, worn);
        PuppetUtils::PlayAnimationTrigger(bodyParts->Object(), kShopIdle);
    }
    return icon;
}

void PetHouseBuildingComponent::AddCommonEventParameters(AnalyticsEvent& event,
                                                         const FunctionalBuildingDescription& levelDescription) const {
    FunctionalBuildingComponent::AddCommonEventParameters(event, levelDescription);
    event.AddParam(Parameter::petBondLevel, bondLevel);
}

// Needs an owner, as it dereferences it unchecked. The cast is there because the context takes a
// mutable component while this method is const.
Ptr<LootContext> PetHouseBuildingComponent::CreateLootContext() const {
    return Make<BondExpLootContext>(*Owner(), const_cast<PetHouseBuildingComponent*>(this));
}

Component* PetHouseBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    return Adopt(object->Add<PetBuilding>());
}

// Does not call the base, so the stocking appointment is written here too. A new saved field needs
// a line both here and in ReadSaveData.
Ptr<Utils::JsonNode> PetHouseBuildingComponent::WriteSaveData() {
    const auto node = Make<PetHouseBuildingComponentNode>();
    node->appointment = appointment->WriteNode();
    node->bondCooldown = bondCooldown->WriteNode();
    node->bondExp = bondExp;
    node->bondLevel = bondLevel;
    node->pendingBondExp = pendingBondExp;
    node->equippedItemIds = GetEquippedItemIds();
    node->name = name;
    return node;
}

void PetHouseBuildingComponent::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<PetHouseBuildingComponentNode>(record);
    appointment->ReadNode(node.appointment);
    bondCooldown->ReadNode(node.bondCooldown);
    bondExp = node.bondExp;
    // Levels start at 1, so a record holding 0 loads as 1.
    bondLevel = std::max(node.bondLevel, 1);
    // Loading replaces the outfit. Ids without a description are skipped, and ItemEquippedEvent
    // does not fire.
    equippedItems.clear();
    for (const int id : node.equippedItemIds) {
        if (auto* part = DescriptionDatabase::FindDescription<PetPartItemDescription>(id)) {
            equippedItems.emplace_back(part);
        }
    }
    name = node.name;
    pendingBondExp = node.pendingBondExp;
}
