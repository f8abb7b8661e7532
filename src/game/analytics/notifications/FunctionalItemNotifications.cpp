#include "game/analytics/notifications/FunctionalItemNotifications.h"

#include <algorithm>

#include "engine/base/Random.h"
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

constexpr int kMostNamed = 2;

int LevelOf(const FunctionalBuildingComponent& building) {
    return building.functionalBuildingDescription->level;
}

bool IsWorking(const FunctionalBuildingComponent& building, DateTime now) {
    return building.appointment->HasStarted() && !building.appointment->IsCompleted(now);
}

float LongestWorkLeft(DateTime now, const FunctionalItemNotificationDescription::Buildings& buildings) {
    float longest = 0;
    for (const FunctionalBuildingComponent* building : buildings) {
        longest = std::max(longest, building->appointment->GetTimeLeft(now));
    }
    return longest;
}

/// Buildings whose activity timer runs.
class CollectFunctionalItemNotificationDescription : public FunctionalItemNotificationDescription {
    int GetFunctionalItemTextCount(int selectedCount) const override { return std::min(selectedCount, kMostNamed); }
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        return LongestWorkLeft(now, buildings);
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        Buildings working = FunctionalBuildings();
        std::erase_if(working,
                      [now](const FunctionalBuildingComponent* building) { return !IsWorking(*building, now); });
        return working;
    }
};

/// Buildings that stand idle, a while after the pause.
class RestockFunctionalItemNotificationDescription : public FunctionalItemNotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        FunctionalItemNotificationDescription::DeclareFields(fields);
        fields.Seconds("timeDelay", timeDelay);
    }

private:
    int GetFunctionalItemTextCount(int selectedCount) const override { return std::min(selectedCount, kMostNamed); }
    float GetTimeLeftBeforeNotification(DateTime /*now*/, const Buildings& /*buildings*/) const override {
        return timeDelay;
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        Buildings idle = FunctionalBuildings();
        std::erase_if(idle, [now](const FunctionalBuildingComponent* building) { return IsWorking(*building, now); });
        return idle;
    }

    float timeDelay = 0;
};

/// Buildings under construction, the new ones (level 1) or the upgraded ones.
class ConstructionNotificationDescription : public FunctionalItemNotificationDescription {
protected:
    explicit ConstructionNotificationDescription(bool isUpgrade) : isUpgrade(isUpgrade) {}

private:
    float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const override {
        float longest = 0;
        for (const FunctionalBuildingComponent* building : buildings) {
            longest = std::max(longest, BuildTimeLeft(*building, now).value_or(0));
        }
        return longest;
    }
    Buildings SelectValidFunctionalItems(DateTime now) const override {
        Buildings building = FunctionalBuildings();
        std::erase_if(building, [this, now](const FunctionalBuildingComponent* candidate) {
            return !BuildTimeLeft(*candidate, now) || (LevelOf(*candidate) >= 2) != isUpgrade;
        });
        return building;
    }

    bool isUpgrade;
};

class UpgradeFunctionalItemNotificationDescription : public ConstructionNotificationDescription {
public:
    UpgradeFunctionalItemNotificationDescription() : ConstructionNotificationDescription(/*isUpgrade=*/true) {}

private:
    int GetFunctionalItemTextCount(int selectedCount) const override { return std::min(selectedCount, kMostNamed); }
};

class UnpackFunctionalItemNotificationDescription : public ConstructionNotificationDescription {
public:
    UnpackFunctionalItemNotificationDescription() : ConstructionNotificationDescription(/*isUpgrade=*/false) {}

private:
    int GetFunctionalItemTextCount(int /*selectedCount*/) const override { return 1; }
};

}  // namespace

PendingNotifications FunctionalItemNotificationDescription::CreatePendingNotifications() const {
    const DateTime now = NowUtc();
    Buildings selected = SelectValidFunctionalItems(now);
    if (selected.empty()) {
        return {};
    }
    const int named = GetFunctionalItemTextCount(static_cast<int>(selected.size()));
    Random::Shuffle(selected);
    // Every name is looked up before the first placeholder is set, since a look-up uses up those set so far.
    Placeholders placeholders;
    for (int index = 0; index < named; ++index) {
        AddFunctionalItemTextReplacements(placeholders, selected, index);
    }
    const float seconds = GetTimeLeftBeforeNotification(now, selected);
    for (const auto& [name, text] : placeholders) {
        Utils::LocalizationUtils::SetTempReplacementText(name, text);
    }
    if (named == 1) {
        Utils::LocalizationUtils::SetTempReplacementText("stars", LevelOf(*selected.front()));
    }
    return {NotifyIn(seconds, textId + std::to_string(named))};
}

void FunctionalItemNotificationDescription::AddFunctionalItemTextReplacements(Placeholders& placeholders,
                                                                              const Buildings& buildings,
                                                                              int index) const {
    const BuildingItemDescription* item = buildings.at(index)->GetBuildingItem()->GetBuildingItemDescription();
    placeholders["item" + std::to_string(index + 1)] = Utils::LocalizationUtils::Get(item->Name());
}

FunctionalItemNotificationDescription::Buildings FunctionalItemNotificationDescription::FunctionalBuildings() {
    // TODO(avatars): leave the pet houses out, which have kinds of their own.
    return MainController::GetLocalPlayer()->FindItemComponents<FunctionalBuildingComponent>();
}

std::optional<float> FunctionalItemNotificationDescription::BuildTimeLeft(const FunctionalBuildingComponent& building,
                                                                          DateTime now) {
    const Item::BuildingItem* item = building.GetBuildingItem();
    const auto* works = item ? item->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
    return works && works->IsBuilding(now) ? std::optional(works->GetBuildingTimeLeft(now)) : std::nullopt;
}

void RegisterFunctionalItemNotifications() {
    using Kinds = NotificationXmlToTypeMappings;
    Kinds::AddMapping<CollectFunctionalItemNotificationDescription>("collectFunctionalItemNotification");
    Kinds::AddMapping<RestockFunctionalItemNotificationDescription>("restockFunctionalItemNotification");
    Kinds::AddMapping<UpgradeFunctionalItemNotificationDescription>("upgradeFunctionalItemNotification");
    Kinds::AddMapping<UnpackFunctionalItemNotificationDescription>("unpackFunctionalItemNotification");
}
