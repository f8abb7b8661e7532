/*
 * Carries a building's construction from the start, through waiting or a paid skip, to unpacking,
 * and saves and restores it. The whole state is an appointment for the works and an unpacked flag;
 * the stages are worked out from these two and the time given, so none is stored. Starting,
 * skipping and unpacking are reported to the validation manager, and events announce a start, a
 * restart and an unpacking. The variant with levels reuses all this and can run the works again.
 */
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/guilds/events/GuildEventManager.h"

#include "engine/scene/SceneObject.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/quests/model/QuestRequirements.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/WorldNodes.h"
#include "game/server/saves/SerializerUtils.h"
#include "game/world/buildings/buildable/BuildableBuildingLocal.h"

namespace {

// Local is the behaviour for the player's own world. A visited world gets BuildableBuildingVisit
// whatever Local is.
template <class Local>
Component* AddBehaviour(SceneObject* object, Item::BuildableBuildingComponent* component, bool isOnOwnWorld) {
    BuildableBuilding* behaviour = nullptr;
    if (isOnOwnWorld) {
        behaviour = object->Add<Local>();
    } else {
        behaviour = object->Add<BuildableBuildingVisit>();
    }
    // Assigned only after Add has returned, so a behaviour cannot use its component while it is
    // being added.
    behaviour->buildableBuildingComponent = component;
    return behaviour;
}

}  // namespace

namespace Item {

BuildableBuildingComponent::BuildableBuildingComponent(BuildableBuildingDescription* description)
    : BuildingItemComponent(description) {}

BuildableBuildingDescription* BuildableBuildingComponent::GetBuildableBuildingDescription() const {
    // The cast holds because the constructor accepts no other class of description.
    return static_cast<BuildableBuildingDescription*>(description.Get());
}

BuildableBuildingDataInterface* BuildableBuildingComponent::GetBuildableBuildingData() const {
    return GetBuildableBuildingDescription();
}

bool BuildableBuildingComponent::CanStartBuilding() const {
    // Both are asked because SetBuilt skips the appointment without ever calling Start, and such a
    // building must not be started again.
    return !buildAppointment->IsSkipped() && !buildAppointment->HasStarted();
}

bool BuildableBuildingComponent::IsBuilding(DateTime now) const {
    return buildAppointment->HasStarted() && !IsBuildingCompleted(now);
}

bool BuildableBuildingComponent::IsBuildingCompleted(DateTime now) const {
    return buildAppointment->IsCompleted(now);
}

bool BuildableBuildingComponent::CanBeUnpacked(DateTime now) const {
    return !buildingUnpacked && IsBuildingCompleted(now);
}

bool BuildableBuildingComponent::IsWrapped(DateTime now) const {
    // Found by exclusion, in the same order as ChooseLook, so a building is wrapped exactly when
    // its complete look is due. With works of 60 seconds begun at second 0, it is not wrapped at
    // 30, is wrapped at 90, and stays so until the flag is set.
    return !buildingUnpacked && !CanStartBuilding() && !IsBuilding(now);
}

std::string BuildableBuildingComponent::ChooseLook() const {
    if (buildingUnpacked) {
        return "";
    }
    if (CanStartBuilding()) {
        // Always the base description's, also for a building with levels.
        return GetBuildableBuildingDescription()->unbuiltPrefab;
    }
    const BuildableBuildingDataInterface* data = GetBuildableBuildingData();
    // A building with levels has no data when its item lacks the component that supplies them.
    if (!data) {
        return "";
    }
    return IsBuilding(NowUtc()) ? data->ConstructionPrefab() : data->CompletePrefab();
}

bool BuildableBuildingComponent::CanAffordToStartBuilding() const {
    const BuildableBuildingDescription* works = GetBuildableBuildingDescription();
    // Works without a cost are affordable even with no owner, but a cost without an owner is not.
    // TryStartBuilding relies on this when it dereferences the owner to deduct the cost.
    return !works->cost || (Owner() && works->CanAffordToBuild(*Owner()));
}

bool BuildableBuildingComponent::TryStartBuilding(DateTime now) {
    const BuildableBuildingDescription* works = GetBuildableBuildingDescription();
    // All tests come before the first change, so a refusal costs the player nothing and leaves the
    // appointment as it was.
    if (!CanStartBuilding() || !works->AreRequirementsSatisfied() || !CanAffordToStartBuilding()) {
        return false;
    }
    if (works->cost) {
        works->cost->DeductFromPlayer(*Owner(), nullptr);
    }
    ValidationManager::Instance()->StartBuilding(GetItem()->Uid());
    StartBuilding(now);
    return true;
}

// Neither charges nor reports; TryStartBuilding does both beforehand. The event fires last, so its
// listeners find the appointment already started.
void BuildableBuildingComponent::StartBuilding(DateTime now) {
    buildAppointment->Start(now, GetBuildableBuildingDescription()->buildTime);
    BuildingStartedEvent.Fire();
}

float BuildableBuildingComponent::GetBuildingTimeLeft(DateTime now) const {
    return buildAppointment->GetTimeLeft(now);
}

DateTime BuildableBuildingComponent::GetBuildingCompleteTime() const {
    return buildAppointment->GetCompleteTime();
}

CostDescription* BuildableBuildingComponent::GetBuildSkipCost(DateTime now) const {
    return buildAppointment->GetSkipCost(now);
}

bool BuildableBuildingComponent::BuySkipBuild(DateTime now) {
    // Built before the purchase because TryBuySkip takes a pointer to it. A refused purchase
    // returns before anything is reported or sent.
    GemSpendAnalyticsEvent event = CreateSkipBuildGemSpendEvent();
    if (!Owner() || !buildAppointment->TryBuySkip(*Owner(), now, &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipBuilding(GetItem()->Uid());
    event.Send();
    return true;
}

// The first match wins: a building that requires a completed quest is reported as a key building
// even if it is functional too. Only the last case, for all remaining buildings, carries the guild
// event level.
GemSpendAnalyticsEvent BuildableBuildingComponent::CreateSkipBuildGemSpendEvent() const {
    const Requirements::RequirementGroup* requirements = GetBuildableBuildingDescription()->GetRequirements();
    if (requirements && requirements->FindRequirement<QuestCompleteRequirement>()) {
        GemSpendAnalyticsEvent event(Owner(), GemSpendGameAction::SkipTimeBuildingKeyBuilding, GemSpendType::SkipTime,
                                     GemSpendGameFeature::NewFeature);
        event.AddParam(AnalyticsEventParameter::buildingName, GetItem()->description->Name());
        return event;
    }
    if (const auto* functional = GetItem()->FindComponent<FunctionalBuildingComponent>()) {
        GemSpendAnalyticsEvent event(Owner(), GemSpendGameAction::SkipTimeFunctionalItembuilding,
                                     GemSpendType::SkipTime, GemSpendGameFeature::FunctionalItems);
        functional->AddCommonEventParameters(event, *functional->functionalBuildingDescription);
        return event;
    }
    return {Owner(), GemSpendGameAction::SkipTimeBuildWorkstation, GemSpendType::SkipTime,
            GemSpendGameFeature::CoreLoop_Production_Workstation, GuildEventManager::GetActiveGuildEventLevel()};
}

// Does not look at the stage itself, so the caller must have asked CanBeUnpacked: each call
// creates the rewards anew.
LootRewards BuildableBuildingComponent::UnpackBuilding(DateTime /*now*/) {
    // Set first, so that whatever reacts to the quest report or the event below already finds the
    // building unpacked.
    buildingUnpacked = true;
    ZarvoAnalyticsEvent event(AnalyticsEventName::itemUnpack, Owner());
    event.AddParam(AnalyticsEventParameter::buildingName, GetItem()->description->Name());

    LootRewards rewards;
    const Lootable* lootable = GetBuildableBuildingDescription()->completeLootable;
    // The condition covers both the lootable and the owner; if either is missing there are no
    // loots and the rewards stay empty.
    if (const Ptr<Loots> loots = lootable && Owner() ? lootable->CreateLoots() : nullptr) {
        rewards = loots->CreateRewardletRewards(*Owner(), &event);
    }

    const LootRewards questRewards =
        Owner() ? ReportTaskAction(*Owner(), QuestTaskAction::UnpackBuildingItem, {GetItem()}) : LootRewards();
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    // Only the quest rewards are passed on here, which is why they are kept in a list of their
    // own. With two rewards from the building and one from a quest, the caller gets three and this
    // record holds one.
    ValidationManager::Instance()->UnpackBuilding(GetItem()->Uid(), Loots::WriteLootsNode(questRewards));
    event.Send();
    BuildingUnpackedEvent.Fire(this);
    return rewards;
}

// Reaches the final state without cost, rewards, report or any of this component's events, so a
// behaviour already showing the building is not told by it.
void BuildableBuildingComponent::SetBuilt() {
    buildAppointment->ForceSkip();
    buildingUnpacked = true;
}

Component* BuildableBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    return AddBehaviour<BuildableBuildingLocal>(object, this, IsOnOwnWorld());
}

// The binary form carries no field names: header, flag and appointment must be read back in
// exactly this order.
void BuildableBuildingComponent::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteBool(buildingUnpacked);
    buildAppointment->WriteSaveData(writer);
}

void BuildableBuildingComponent::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    buildingUnpacked = reader.ReadBool();
    buildAppointment->ReadSaveData(reader);
}

Ptr<Utils::JsonNode> BuildableBuildingComponent::WriteSaveData() {
    const auto record = Make<BuildableBuildingComponentNode>();
    record->unpacked = buildingUnpacked;
    record->appointment = buildAppointment->WriteNode();
    return record;
}

void BuildableBuildingComponent::ReadSaveData(const Utils::JsonNode& record) {
    // A record of another class leaves the state untouched.
    if (const auto* construction = As<BuildableBuildingComponentNode>(&record)) {
        buildingUnpacked = construction->unpacked;
        buildAppointment->ReadNode(construction->appointment);
    }
}

}  // namespace Item

// The looks belong to another component of the same item, which may be absent, so users of this
// data have to test for null.
BuildableBuildingDataInterface* MultiLevelBuildableBuildingComponent::GetBuildableBuildingData() const {
    const auto* levels = GetItem()->FindComponent<BuildableBuildingLevelsInterface>();
    return levels ? levels->GetBuildableBuildingData() : nullptr;
}

// Takes its duration from the caller, not from the description, and neither charges nor reports.
void MultiLevelBuildableBuildingComponent::Restart(DateTime now, float durationSeconds) {
    // Left set, the flag would make ChooseLook return nothing and keep the building from being
    // unpacked again after the new works.
    buildingUnpacked = false;
    // Must precede Start, so that the new run does not inherit the start or skip of the last one.
    buildAppointment->Reset();
    buildAppointment->Start(now, durationSeconds);
    BuildingRestartedEvent.Fire();
}

Component* MultiLevelBuildableBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    return AddBehaviour<MultiLevelBuildableBuildingLocal>(object, this, IsOnOwnWorld());
}
