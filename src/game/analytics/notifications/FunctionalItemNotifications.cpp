/*
 * Builds the notifications about functional buildings and pet houses: work finished, idle
 * buildings, and new or upgraded ones completed. CreatePendingNotifications is the shared
 * procedure, and the subclasses fill in its steps: which buildings qualify, how many are named,
 * which placeholders are set and how long to wait. One moment is taken at the start and handed to
 * selection and timing, so both see the same state. Ordinary buildings and pet houses are kept
 * strictly apart, each notification covering one group only.
 */
#include "game/analytics/notifications/FunctionalItemNotifications.h"

#include <algorithm>
#include <optional>

#include "engine/base/Random.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

// Upper limit for the numbered names. The count also becomes part of the text id, so raising it
// calls for further localised texts.
constexpr int kMostNamed = 2;
constexpr bool kUpgraded = true;

using Buildings = FunctionalItemNotificationDescription::Buildings;

/// None unless the building is being built.
std::optional<float> BuildTimeLeft(const FunctionalBuildingComponent& building, DateTime now) {
    const Item::BuildingItem* item = building.GetBuildingItem();
    // A missing building item or construction component counts as not being built.
    const auto* works = item ? item->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
    return works && works->IsBuilding(now) ? std::optional(works->GetBuildingTimeLeft(now)) : std::nullopt;
}

bool IsPetHouse(const FunctionalBuildingComponent& building) {
    return As<PetHouseBuildingComponent>(&building) != nullptr;
}

// The level decides between new and upgraded, and fills the stars and level placeholders.
int LevelOf(const FunctionalBuildingComponent& building) {
    return building.functionalBuildingDescription->level;
}

bool IsWorking(const FunctionalBuildingComponent& building, DateTime now) {
    // An appointment that was never started and one that is already completed both count as not
    // working.
    return building.appointment->HasStarted() && !building.appointment->IsCompleted(now);
}

// Takes the list by value and filters that copy. Passing false for isWorking turns the filter
// round and keeps the idle buildings.
Buildings Working(Buildings buildings, DateTime now, bool isWorking = true) {
    std::erase_if(buildings,
                  [&](const FunctionalBuildingComponent* building) { return IsWorking(*building, now) != isWorking; });
    return buildings;
}

/// Those of level 2 and more are upgrades; the others are new.
Buildings UnderConstruction(Buildings buildings, DateTime now, bool isUpgrade) {
    std::erase_if(buildings, [&](const FunctionalBuildingComponent* building) {
        // A building under construction at level 1 passes only for isUpgrade false, one at level 2
        // or 3 only for true, so no building is announced as both.
        return !BuildTimeLeft(*building, now) || (LevelOf(*building) >= 2) != isUpgrade;
    });
    return buildings;
}

// Takes the longest time, so that the notification comes when all the buildings are done: 40, 90
// and 300 seconds left give 300. An empty list gives 0.
float LongestWorkLeft(DateTime now, const Buildings& buildings) {
    float longest = 0;
    for (const FunctionalBuildingComponent* building : buildings) {
        longest = std::max(longest, building->appointment->GetTimeLeft(now));
    }
    return longest;
}

float LongestBuildLeft(DateTime now, const Buildings& buildings) {
    float longest = 0;
    for (const FunctionalBuildingComponent* building : buildings) {
        // A building that is not under construction adds 0 and so cannot shorten or lengthen the
        // wait.
        longest = std::max(longest, BuildTimeLeft(*building, now).value_or(0));
    }
    return longest;
}

// Gives an empty text both for a building that is no pet house and for a house without a name.
std::string PetNameOf(const FunctionalBuildingComponent& building) {
    const auto* house = As<PetHouseBuildingComponent>(&building);
    return house ? house->Name().value_or("") : "";
}

/// Names one or two of the functional buildings.
class FewFunctionalItemsNotificationDescription : public FunctionalItemNotificationDescription {
    // One selected building gives 1, two or more give 2. The result never exceeds the number
    // selected, which the naming loop depends on.
    int GetFunctionalItemTextCount(int selectedCount) const override { return std::min(selectedCount, kMostNamed); }
};

// Announces that all ordinary buildings now at work have finished.
class CollectFunctionalItemNotificationDescription : public FewFunctionalItemsNotificationDescription {
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestWorkLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override { return Working(FunctionalBuildings(), now); }
};

/// Buildings that stand idle, a while after the pause.
class RestockFunctionalItemNotificationDescription : public FewFunctionalItemsNotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        FunctionalItemNotificationDescription::DeclareFields(fields);
        fields.Seconds("timeDelay", timeDelay);
    }

private:
    float GetTimeLeftBeforeNotification(DateTime /*now*/, const Buildings& /*buildings*/) const override {
        // Idle buildings have no remaining time to measure, so the delay comes from the XML and is
        // the same for any selection.
        return timeDelay;
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        return Working(FunctionalBuildings(), now, /*isWorking=*/false);
    }

    float timeDelay = 0;
};

// Announces that the upgrades under way, from level 2 on, are complete.
class UpgradeFunctionalItemNotificationDescription : public FewFunctionalItemsNotificationDescription {
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestBuildLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        return UnderConstruction(FunctionalBuildings(), now, kUpgraded);
    }
};

/// Names one building, or one pet house.
class OneFunctionalItemNotificationDescription : public FunctionalItemNotificationDescription {
    // Correct for any selection, because CreatePendingNotifications returns before asking when
    // nothing was selected.
    int GetFunctionalItemTextCount(int /*selectedCount*/) const override { return 1; }
};

// Announces new buildings, those still below level 2. One is named, but the wait covers the
// longest construction among them.
class UnpackFunctionalItemNotificationDescription : public OneFunctionalItemNotificationDescription {
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestBuildLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        return UnderConstruction(FunctionalBuildings(), now, !kUpgraded);
    }
};

// Announces that the pet houses at work have finished, and adds the pet's name to the text.
class CollectPetItemNotificationDescription : public OneFunctionalItemNotificationDescription {
    void AddFunctionalItemTextReplacements(Placeholders& placeholders, const Buildings& buildings,
                                           int index) const override {
        // The base call sets the item name; leaving it out would lose that placeholder, since this
        // override replaces the base version.
        FunctionalItemNotificationDescription::AddFunctionalItemTextReplacements(placeholders, buildings, index);
        placeholders["petName" + std::to_string(index + 1)] = PetNameOf(*buildings.at(index));
    }
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestWorkLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override { return Working(PetHouses(), now); }
};

// Announces upgraded pet houses, with the pet's name and the level as additional placeholders.
class UpgradePetItemNotificationDescription : public OneFunctionalItemNotificationDescription {
    void AddFunctionalItemTextReplacements(Placeholders& placeholders, const Buildings& buildings,
                                           int index) const override {
        FunctionalItemNotificationDescription::AddFunctionalItemTextReplacements(placeholders, buildings, index);
        const std::string number = std::to_string(index + 1);
        // Placeholder numbers start at 1 while the index starts at 0, so the first house fills
        // petName1 and level1.
        placeholders["petName" + number] = PetNameOf(*buildings.at(index));
        placeholders["level" + number] = std::to_string(LevelOf(*buildings.at(index)));
    }
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestBuildLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        return UnderConstruction(PetHouses(), now, kUpgraded);
    }
};

// Announces new pet houses. It sets no pet name, only the item name from the base class.
class UnpackPetItemNotificationDescription : public OneFunctionalItemNotificationDescription {
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestBuildLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        return UnderConstruction(PetHouses(), now, !kUpgraded);
    }
};

}  // namespace

// Selects, names, times and then creates at most one notification. With three busy buildings that
// have 40, 90 and 300 seconds left, a collect notification names two at random, comes after 300
// seconds and uses textId followed by 2.
PendingNotifications FunctionalItemNotificationDescription::CreatePendingNotifications() const {
    const DateTime now = NowUtc();
    Buildings selected = SelectValidFunctionalItems(now);
    if (selected.empty()) {
        return {};
    }
    const int named = GetFunctionalItemTextCount(static_cast<int>(selected.size()));
    // Must come before the naming loop: the loop takes the first entries, so the shuffle is what
    // makes the choice random.
    Random::Shuffle(selected);
    // Every name is looked up before the first placeholder is set, since a look-up uses up those set so far.
    Placeholders placeholders;
    for (int index = 0; index < named; ++index) {
        AddFunctionalItemTextReplacements(placeholders, selected, index);
    }
    // Looks at the whole selection, not just the named buildings, so an unnamed one can set the
    // time.
    const float seconds = GetTimeLeftBeforeNotification(now, selected);
    for (const auto& [name, text] : placeholders) {
        Utils::LocalizationUtils::SetTempReplacementText(name, text);
    }
    if (named == 1) {
        // After the shuffle the front entry is the one building named above, so the stars belong
        // to the same building as item1. With two names there is no single level to show.
        Utils::LocalizationUtils::SetTempReplacementText("stars", LevelOf(*selected.front()));
    }
    // Comes last because the placeholders have to be set before the text is put together.
    return {NotifyIn(seconds, textId + std::to_string(named))};
}

// Fills item1, item2 and so on with the localised building name. It writes only to the map passed
// in, which lets an override look up more names without disturbing placeholders already set.
void FunctionalItemNotificationDescription::AddFunctionalItemTextReplacements(Placeholders& placeholders,
                                                                              const Buildings& buildings,
                                                                              int index) const {
    const BuildingItemDescription* item = buildings.at(index)->GetBuildingItem()->GetBuildingItemDescription();
    placeholders["item" + std::to_string(index + 1)] = Utils::LocalizationUtils::Get(item->Name());
}

// Pet houses are found by the same component search, so they have to be removed here or they would
// appear in the ordinary notifications as well.
FunctionalItemNotificationDescription::Buildings FunctionalItemNotificationDescription::FunctionalBuildings() {
    Buildings all = MainController::GetLocalPlayer()->FindItemComponents<FunctionalBuildingComponent>();
    std::erase_if(all, [](const FunctionalBuildingComponent* building) { return IsPetHouse(*building); });
    return all;
}

// The exact counterpart of FunctionalBuildings: each functional building of the player is in one
// of the two lists and never in both.
FunctionalItemNotificationDescription::Buildings FunctionalItemNotificationDescription::PetHouses() {
    Buildings all = MainController::GetLocalPlayer()->FindItemComponents<FunctionalBuildingComponent>();
    std::erase_if(all, [](const FunctionalBuildingComponent* building) { return !IsPetHouse(*building); });
    return all;
}

// Makes the seven classes available to the XML under these names; a class left out here could not
// be chosen by its name.
void RegisterFunctionalItemNotifications() {
    using Kinds = NotificationXmlToTypeMappings;
    Kinds::AddMapping<CollectFunctionalItemNotificationDescription>("collectFunctionalItemNotification");
    Kinds::AddMapping<RestockFunctionalItemNotificationDescription>("restockFunctionalItemNotification");
    Kinds::AddMapping<UpgradeFunctionalItemNotificationDescription>("upgradeFunctionalItemNotification");
    Kinds::AddMapping<UnpackFunctionalItemNotificationDescription>("unpackFunctionalItemNotification");
    Kinds::AddMapping<CollectPetItemNotificationDescription>("collectPetItemNotification");
    Kinds::AddMapping<UpgradePetItemNotificationDescription>("upgradePetItemNotification");
    Kinds::AddMapping<UnpackPetItemNotificationDescription>("unpackPetItemNotification");
}
