/*
 * Works out when to notify the player about finished buildings and finished cooking. Each
 * description class reads its settings from XML attributes and, when asked for pending
 * notifications, inspects the local player's buildings and returns delays in seconds, or an empty
 * list if there is nothing to announce. Names go into temporary placeholders of the localisation,
 * which are shared and used up by a look-up, so the order of look-ups and settings matters
 * throughout. RegisterBuildingNotifications ties the classes to their XML names.
 */
#include "game/analytics/notifications/BuildingNotifications.h"

#include <algorithm>

#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "game/analytics/notifications/NotificationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

using Utils::LocalizationUtils::SetTempReplacementText;

std::string NameOf(const Description& item) {
    return Utils::LocalizationUtils::Get(item.Name());
}

std::vector<Item::FoodBuildingComponent*> Kitchens() {
    return MainController::GetLocalPlayer()->FindItemComponents<Item::FoodBuildingComponent>();
}

const BuildingItemDescription& BuildingOf(const Item::FoodBuildingComponent& kitchen) {
    return *kitchen.GetBuildingItem()->GetBuildingItemDescription();
}

/// None unless the item is under construction.
std::optional<float> BuildTimeLeft(Item::BaseItem* item) {
    // Accepts a null item, so a building that the player does not own simply gives no time.
    const auto* works = item ? item->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
    return works && works->IsBuilding(NowUtc()) ? std::optional(works->GetBuildingTimeLeft(NowUtc())) : std::nullopt;
}

// Announces the end of construction of the one building whose id the XML gives.
class BuiltBuildingNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        NotificationDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
    }

    PendingNotifications CreatePendingNotifications() const override {
        const std::optional<float> left = BuildTimeLeft(MainController::GetLocalPlayer()->FindItem(buildingId));
        return left ? PendingNotifications{NotifyIn(*left)} : PendingNotifications();
    }

private:
    int buildingId = 0;
};

// Gives one notification for each kitchen under construction, naming the building and the first
// product it can make.
class BuiltFoodBuildingNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        PendingNotifications notifications;
        for (const Item::FoodBuildingComponent* kitchen : Kitchens()) {
            const std::optional<float> left = BuildTimeLeft(kitchen->GetBuildingItem());
            const auto& products = kitchen->foodBuildingDescription->products;
            // Skips kitchens that are not being built, that have no category, or whose first
            // product is missing, since there would be no dish to name.
            if (!left || BuildingOf(*kitchen).category == ItemCategory::None || products.empty() ||
                !products.front()->productItemDescription) {
                continue;
            }
            // Looked up before the building placeholder is set, because this look-up would
            // otherwise use that placeholder up.
            const std::string product = NameOf(*products.front()->productItemDescription);
            SetTempReplacementText("building", NameOf(BuildingOf(*kitchen)));
            SetTempReplacementText("product", product);
            // Created inside the loop, while the placeholders still hold this kitchen's names; the
            // next round overwrites them.
            notifications.push_back(NotifyIn(*left));
        }
        return notifications;
    }
};

/// Comes when the last of the kitchens has finished its queue, and names a few of the dishes.
class FoodBuildingNotificationDescription : public NotificationDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        NotificationDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
        fields.Attribute("category", category, ItemCategory::Workstation);
        fields.Attribute("maxProductCount", maxProductCount);
    }

    // Collects the dishes of all watched, active kitchens and the latest finishing time. If one
    // kitchen is done in 10 minutes and another in 25, a single notification comes after 25.
    PendingNotifications CreatePendingNotifications() const override {
        DateTime end;
        OrderedMap<const ProductItemDescription*, const BuildingItemDescription*> cookedIn;
        for (const Item::FoodBuildingComponent* kitchen : Kitchens()) {
            if (!kitchen->IsActive() || !Watches(BuildingOf(*kitchen))) {
                continue;
            }
            end = std::max(end, kitchen->GetAllProductsCompleteTime());
            // Keyed by product, so a dish cooked in several kitchens is named once, with the
            // kitchen visited last.
            cookedIn[kitchen->ActiveProduct()->GetProductItemDescription()] = &BuildingOf(*kitchen);
            for (const FoodBuildingQueuedProduct* queued : kitchen->GetQueuedProducts()) {
                cookedIn[queued->GetProductItemDescription()] = &BuildingOf(*kitchen);
            }
        }

        // Every name is looked up first, since a look-up uses up the placeholders set so far.
        std::vector<std::pair<std::string, std::string>> names;
        for (const auto& [product, building] : cookedIn) {
            names.emplace_back(NameOf(*product), NameOf(*building));
        }
        // No dishes means that no watched kitchen is active, and then end was never set and must
        // not be used.
        if (names.empty()) {
            return {};
        }
        // Shuffled so that the dishes named vary when there are more than maxProductCount.
        Random::Shuffle(names);
        // With five dishes and a maxProductCount of 3, three are named, in product1 to product3
        // and building1 to building3.
        const int named = std::min(static_cast<int>(names.size()), maxProductCount);
        for (int i = 0; i < named; ++i) {
            SetTempReplacementText("product" + std::to_string(i + 1), names[i].first);
            SetTempReplacementText("building" + std::to_string(i + 1), names[i].second);
        }
        // The count is appended to the text id, so a textId of cooked with three names asks for
        // cooked3. The localisation needs a text for each count that can occur, including 0 if
        // maxProductCount is left at its default.
        return {NotifyIn((end - NowUtc()).TotalSeconds(), textId + std::to_string(named))};
    }

private:
    // A buildingId other than 0 decides alone and the category is ignored. Otherwise the
    // categories must match, and Any on either side matches everything.
    bool Watches(const BuildingItemDescription& building) const {
        if (buildingId != 0) {
            return building.id == buildingId;
        }
        return building.category == category || building.category == ItemCategory::Any || category == ItemCategory::Any;
    }

    int buildingId = 0;
    ItemCategory category = ItemCategory::Workstation;
    int maxProductCount = 0;
};

}  // namespace

void RegisterBuildingNotifications() {
    using Kinds = NotificationXmlToTypeMappings;
    // The strings are the keys by which the XML chooses a class, so a change here has to be made
    // in the data too.
    Kinds::AddMapping<BuiltBuildingNotificationDescription>("builtSpecificBuildingNotification");
    Kinds::AddMapping<BuiltFoodBuildingNotificationDescription>("builtFoodBuildingNotification");
    Kinds::AddMapping<FoodBuildingNotificationDescription>("foodBuildingNotification");
}
