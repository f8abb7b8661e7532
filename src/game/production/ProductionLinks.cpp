/*
 * Leads the player from an ingredient to the place that produces it. Open tries the special
 * producers first, then looks for a building with the producer's id, and falls back to the shop
 * when none stands. For a building, the camera moves first and its callback opens the fitting
 * menu, unless a finished product is waiting there. IngredientLinkableToolTip wraps such a link in
 * a queued action and closes the menus around it.
 */
#include "game/production/ProductionLinks.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventPlanningBuilding.h"
#include "game/guilds/events/menus/GuildEventThoughtsMenu.h"
#include "game/market/shop/ShopMenu.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingLocal.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/supplyshed/SupplyShed.h"
#include "game/production/supplyshed/menus/SupplyShedMenu.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/mailbox/MailboxBuilding.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/ui/menus/MenuBase.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingLocal.h"

namespace {

// Shared by both camera moves, so a planner and an ordinary building are shown from the same
// distance.
constexpr float kProducerZoomDistance = 20;

}  // namespace

ToolTipOpenIngredientProducer::ToolTipOpenIngredientProducer(Description* producer,
                                                             IngredientItemDescription* ingredient)
    : ingredient(ingredient), producer(producer) {}

// The producer is looked up through the ingredient, which relies on ingredient being declared
// before producer in the class: members are initialised in declaration order. An id that finds no
// ingredient leaves both null, and Open then only fires its event.
ToolTipOpenIngredientProducer::ToolTipOpenIngredientProducer(int ingredientId)
    : ingredient(DescriptionDatabase::FindDescription<IngredientItemDescription>(ingredientId)),
      producer(ingredient ? DescriptionDatabase::FindDescription(ingredient->producerId) : nullptr) {}

// The order of the branches matters. The null test on producer has to come before
// TryOpenThoughtsMenu, TryOpenPlanner and the building lookup, since all of them read the
// producer's id.
void ToolTipOpenIngredientProducer::Open() {
    if (As<SocialWorkstationItemDescription>(producer.Get())) {
        Menus::friendVisitMenu->Show();
        FireOpenEvent();
        return;
    }
    if (!producer || TryOpenThoughtsMenu()) {
        FireOpenEvent();
        return;
    }
    if (TryOpenPlanner()) {
        return;
    }
    const Ref<Building> building = BuildingManager::Instance()->GetBuildingWithId(producer->id);
    // The player has no building with this id, so the shop shows the item of the same id instead.
    if (!building) {
        Menus::shopMenu->ShowShopItem(producer->id);
        FireOpenEvent();
        return;
    }
    // The callback holds its own reference to the building and tests it again, because the menu
    // opens from the callback and not at the time of this call.
    FocusCamera(building->Object()->Position(), kProducerZoomDistance, [this, building] {
        if (building) {
            OpenMenuOf(*building);
        }
    });
}

// Succeeds only when the first avatar's slots have the producer's id. The menu then opens on the
// thought that belongs to the ingredient. On false nothing has been opened, and Open goes on to
// the planner.
bool ToolTipOpenIngredientProducer::TryOpenThoughtsMenu() const {
    GameActor* avatar = AvatarThoughts::FirstAvatar();
    const ThoughtSlotsItem* slots = AvatarThoughts::SlotsOf(avatar);
    if (!slots || slots->description->id != producer->id) {
        return false;
    }
    Menus::thoughtsMenu->Show(avatar, slots->thoughtSlotsItemDescription->FindThoughtDescription(ingredient));
    return true;
}

bool ToolTipOpenIngredientProducer::TryOpenPlanner() {
    // Producers that are not thought slots skip the walk over the buildings and are handled by
    // Open as ordinary buildings.
    if (!As<ThoughtSlotsItemDescription>(producer.Get())) {
        return false;
    }
    for (Building* building : BuildingManager::Instance()->Buildings()) {
        const auto* planner = building->Object()->Get<GuildEventPlanningBuilding>();
        const ThoughtSlotsItem* slots = planner ? planner->ThoughtSlots() : nullptr;
        // Buildings without a planner, and planners whose slots have another id, are passed over;
        // the first match ends the search.
        if (!slots || slots->description->id != producer->id) {
            continue;
        }
        const Ref<Building> target = building;
        FocusCamera(building->Object()->Position(), kProducerZoomDistance, [target] {
            if (target) {
                GuildEventThoughtsMenu::Create();
            }
        });
        // True means that the camera move was started. The menu itself follows in the callback.
        return true;
    }
    return false;
}

// Chooses by the building's state first and by its components after that. A building that matches
// no branch opens nothing, and the player is left with the camera on it.
void ToolTipOpenIngredientProducer::OpenMenuOf(Building& building) const {
    const SceneObject* object = building.Object();
    if (!building.IsBuildingCompleted()) {
        auto* site = object->Get<BuildableBuildingLocal>();
        // The skip menu makes sense only while construction is running, so an unfinished building
        // that is not being built at this moment gets no menu.
        if (site && site->buildableBuildingComponent->IsBuilding(NowUtc())) {
            site->ShowBuildSkipMenu();
        }
    } else if (auto* foodBuilding = object->Get<FoodBuildingLocal>()) {
        // With a matching dish ready, the menu stays closed and the building remains in view. For
        // an ingredient whose productId is 12, completed dishes 7 and 12 keep it closed, while 7
        // alone lets it open.
        if (!HasProductWaiting(*foodBuilding)) {
            Menus::foodBuildingMenu->Show(foodBuilding, false);
        }
    } else if (auto* shed = object->Get<SupplyShed>()) {
        SupplyShedMenu::Create()->Show(shed);
    } else if (object->Get<MailboxBuildingLocal>() && !HasSocialProductWaiting()) {
        Menus::friendVisitMenu->Show();
    }
}

// Without a manager or a workstation nothing can be waiting, so the mailbox branch goes on to open
// the friend visit menu. With no ingredient given, one completed product of whatever kind is
// enough.
bool ToolTipOpenIngredientProducer::HasSocialProductWaiting() const {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    const SocialWorkstationItem* workstation = manager ? manager->socialWorkstationItem() : nullptr;
    if (!workstation) {
        return false;
    }
    return std::ranges::any_of(workstation->GetSocialProductsCompleted(NowUtc()), [&](const SocialProduct* product) {
        const std::vector<ItemDescription*> items = product->socialProductDescription->GetLootItemDescriptions();
        return !ingredient || std::ranges::find(items, ingredient.Get()) != items.end();
    });
}

// A null ingredient accepts whichever completed product there is. An ingredient without a product
// component matches none, since dish is then null.
bool ToolTipOpenIngredientProducer::HasProductWaiting(const FoodBuildingLocal& foodBuilding) const {
    const IngredientProductDescription* dish = ingredient ? ingredient->productComponentDescription.Get() : nullptr;
    return std::ranges::any_of(
        foodBuilding.foodBuildingComponent->GetCompletedProducts(), [&](const FoodBuildingCompletedProduct* product) {
            return !ingredient || (dish && product->productItemDescription->id == dish->productId);
        });
}

void ToolTipOpenThoughtsMenu::Open() {
    Menus::thoughtsMenu->Show(AvatarThoughts::FirstAvatar());
    FireOpenEvent();
}

void IngredientLinkableToolTip::DeclareFields(Fields& fields) {
    IngredientToolTip::DeclareFields(fields);
    fields.Operation("OpenProducer", &IngredientLinkableToolTip::OpenProducer);
}

void IngredientLinkableToolTip::SetItemDescription(IngredientItemDescription* ingredient) {
    IngredientToolTip::SetItemDescription(ingredient);
    // Looked up here so that OpenProducer has it ready. The ingredient is dereferenced and must
    // not be null.
    producerDescription = DescriptionDatabase::FindDescription(ingredient->producerId);
}

// The link keeps its own pointers to producer and ingredient, so the queued action does not depend
// on this tooltip. It is queued before CloseAll takes down the menus; a tooltip outside a menu
// skips the closing.
void IngredientLinkableToolTip::OpenProducer() {
    const auto link = Make<ToolTipOpenIngredientProducer>(producerDescription, itemDescription);
    GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
    if (auto* menu = Object()->GetInParents<MenuBase>()) {
        menu->CloseAll();
    }
}
