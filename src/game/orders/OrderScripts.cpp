/*
 * Lets XML scripts act on the orders' menus and find objects in them. Steps change a menu or wait
 * for a tap, while finders return a scene object, or null when something on the way to it is
 * absent. Most finders are one template filled with two functions, one giving an owner and one
 * giving the target within it. Three of them start from the same affordable ingredient line and
 * lead to its building, its cook button or its icon. RegisterOrderScripts ties each type to its
 * XML name.
 */
#include "game/orders/OrderScripts.h"

#include "engine/physics/BoxCollider.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/jobs/OrdersButton.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/restaurant/menus/OrdersMenu.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductEntry.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/tooltips/IngredientToolTip.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

/// Holds all taps back until one lands on a pin of the jobs map, which it selects.
class WaitSelectPinScript : public ScriptBehaviour {
public:
    // Puts an overlay over the interface and listens to it; the script stays active until
    // OnClickIntercepted finishes it. The prefab has to contain a ClickInterceptor, on itself or
    // on a child.
    void OnStarted() override {
        clickInterceptor = Menus::CreateIngameUI("UI/ClickInterceptor");
        auto* interceptor = clickInterceptor->GetInChildren<ClickInterceptor>();
        interceptor->ClickInterceptEvent.Subscribe(this, &WaitSelectPinScript::OnClickIntercepted);
    }

    // Tying the overlay's life to the script removes it whichever way the script ends; an overlay
    // left behind would go on catching taps.
    void OnDestroyed() override { Destroy(static_cast<SceneObject*>(clickInterceptor)); }

private:
    // Without a map there is no pin to wait for, so the script finishes instead of blocking the
    // steps after it. A tap that misses every pin falls out of the loop and changes nothing, and
    // the wait goes on. Where pins overlap, the first in the map's list wins.
    void OnClickIntercepted() {
        JobsMapMenu* map = JobsMapMenu::Instance();
        if (!map) {
            Finish();
            return;
        }
        for (JobPinEntry* pin : map->GetPins()) {
            // The event carries no position, so each pin is tested against the current pointer.
            if (Utils::InputUtils::IsOverTarget(pin->Object())) {
                // The overlay took the tap, so the pin does not get it by itself and is selected
                // directly.
                map->SelectPin(pin);
                Finish();
                return;
            }
        }
    }

    Ref<SceneObject> clickInterceptor;
};

class WaitSelectPinDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override { return AddBehaviour<WaitSelectPinScript>(parent); }
};

class DisableOrderMenuLevelUpScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { Menus::ordersMenu->forceLevelUp = false; }
};

class SetJobsMapMenuPropertiesScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        InstantScriptDescription::DeclareFields(fields);
        fields.Attribute("predefinedOrderId", options.initialPredefinedOrderId);
        fields.Attribute("hideAvatar", options.hideAvatar);
        fields.Attribute("hideDialog", options.hideDialogBox);
        fields.Attribute("skipCompleteAnimation", options.skipCompleteAnimation);
        fields.Attribute("forceNoPinSelected", options.forceNoPinSelected);
        fields.Attribute("hideNoJobPins", options.hideNoJobPins);
        // Two attributes fill the two halves of one offset.
        fields.Attribute("completeAnimationOffsetX", options.completeAnimationOffset.x);
        fields.Attribute("completeAnimationOffsetY", options.completeAnimationOffset.y);
    }

protected:
    void Run() override {
        if (JobsMapMenu* map = JobsMapMenu::Instance()) {
            // The whole set is replaced, not merged. If one step sets hideAvatar and a later one
            // sets just hideDialog, the later step's own hideAvatar value applies afterwards.
            // Without a map the step does nothing, and the options are not kept for a map opened
            // later.
            map->options = options;
        }
    }

private:
    JobsMapMenu::Options options;
};

// This pair of overloads lets a finder's target be a scene object or a component. The compiler
// picks by pointer type, and null stays null in both.
SceneObject* ToObject(SceneObject* object) {
    return object;
}

SceneObject* ToObject(const Component* component) {
    return component ? component->Object() : nullptr;
}

/// Finds what `Find` gives for the owner that `GetOwner` gives, when there is one.
template <auto GetOwner, auto Find>
class OrderFinderDescription : public FindGameObjectDescription {
public:
    // The owner is looked up on each call, so the result follows the current state of the menus.
    // std::invoke accepts both kinds of Find: &OrdersMenu::CloseButton is called on the owner,
    // while &FindLineIcon receives the owner as its argument. The owner is tested first, so the
    // Find functions can take a reference.
    SceneObject* FindGameObject() const override {
        const auto* owner = GetOwner();
        return owner ? ToObject(std::invoke(Find, *owner)) : nullptr;
    }
};

// Used where the target depends on an ingredient from the XML as well as on the menu. Find is a
// member function of OrdersMenu that takes the id, so a new finder of this kind needs just an
// alias and a mapping.
template <auto Find>
class FindByIngredientInOrdersMenuDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("ingredientId", ingredientId);
    }

    SceneObject* FindGameObject() const override {
        const OrdersMenu* menu = Menus::ordersMenu;
        return menu ? ToObject((menu->*Find)(ingredientId)) : nullptr;
    }

private:
    int ingredientId = 0;
};

// Wraps the static pointer in a function, since the finder template calls its GetOwner argument.
OrdersMenu* GetOrdersMenu() {
    return Menus::ordersMenu;
}

// The common start of the building, cook button and icon finders. While the orders and the stock
// stay the same, a tutorial that uses them in turn is led through one and the same line.
OrderIngredient* GetAffordableLine() {
    const RestaurantOrdersManager* manager = RestaurantOrdersManager::Instance();
    return manager ? manager->GetFirstAffordableOrderIngredient() : nullptr;
}

// Goes from the line to its ingredient's description, whose producerId names the building to point
// at.
Component* FindProducer(const OrderIngredient& line) {
    return BuildingManager::Instance()->GetBuildingWithId(line.ingredientItemDescription->producerId);
}

// Searches by the line's productId, whereas the icon finder uses IngredientId(); the two are not
// interchangeable. The button can be found just while the food building menu exists and has an
// entry for the product.
Component* FindCookButton(const OrderIngredient& line) {
    const FoodBuildingMenu* menu = Menus::foodBuildingMenu;
    const FoodBuildingProductEntry* entry = menu ? menu->FindProductEntry(line.productId) : nullptr;
    return entry ? entry->FindActionButton() : nullptr;
}

SceneObject* FindLineIcon(const OrderIngredient& line) {
    const OrdersMenu* menu = Menus::ordersMenu;
    const OrderIngredientEntry* entry = menu ? menu->GetOrderIngredientEntry(line.IngredientId()) : nullptr;
    return entry ? entry->IconContainer() : nullptr;
}

// With no order ready to serve the result is null, so a script can also learn from this finder
// that there is nothing to point at.
SceneObject* FindReadyServeButton(const OrdersMenu& menu) {
    const RestaurantOrderEntry* entry = menu.FindFirstAvailableCompleteEntry();
    return entry ? entry->ServeButton() : nullptr;
}

// Returns the collider inside the tooltip and not the tooltip itself, so the object found is the
// one that carries the collider.
Component* FindToolTipLink(const OrdersMenu& menu) {
    const IngredientToolTip* toolTip = menu.FindActiveIngredientLinkableToolTip();
    return toolTip ? toolTip->Object()->GetInChildren<BoxCollider>() : nullptr;
}

using FindOrdersButtonDescription = OrderFinderDescription<&OrdersButton::Instance, &OrdersButton::Object>;
using FindAffordableOrderBuildingDescription = OrderFinderDescription<&GetAffordableLine, &FindProducer>;
using FindAffordableProductActionButtonInFoodBuildingMenuDescription =
    OrderFinderDescription<&GetAffordableLine, &FindCookButton>;
using FindAffordableOrderInOrdersMenuDescription = OrderFinderDescription<&GetAffordableLine, &FindLineIcon>;
using FindCloseButtonInOrdersMenuDescription = OrderFinderDescription<&GetOrdersMenu, &OrdersMenu::CloseButton>;
using FindCompletableOrderInOrdersMenuDescription = OrderFinderDescription<&GetOrdersMenu, &FindReadyServeButton>;
using FindIngredientLinkableToolTipInOrdersMenuDescription = OrderFinderDescription<&GetOrdersMenu, &FindToolTipLink>;
using FindOrderEntryInOrdersMenuDescription = FindByIngredientInOrdersMenuDescription<&OrdersMenu::FindOrderEntry>;
using FindServeButtonInOrdersMenuDescription = FindByIngredientInOrdersMenuDescription<&OrdersMenu::FindServeButton>;
using FindCloseButtonInJobsMapMenuDescription =
    OrderFinderDescription<&JobsMapMenu::Instance, &JobsMapMenu::CloseButton>;
using FindCompleteButtonInJobsMapMenuDescription =
    OrderFinderDescription<&JobsMapMenu::Instance, &JobsMapMenu::CompleteButton>;
using FindCompletableOrderPinInJobMenuDescription =
    OrderFinderDescription<&JobsMapMenu::Instance, &JobsMapMenu::FindFirstCompletableJob>;

}  // namespace

// Steps and finders go into separate tables. The strings are the names that the XML uses, so
// renaming one here means changing the scripts that use it as well.
void RegisterOrderScripts() {
    ScriptXmlToTypeMappings::AddMapping<WaitSelectPinDescription>("waitSelectPin");
    ScriptXmlToTypeMappings::AddMapping<DisableOrderMenuLevelUpScriptDescription>("disableOrderMenuLevelUp");
    ScriptXmlToTypeMappings::AddMapping<SetJobsMapMenuPropertiesScriptDescription>("setJobsMapMenuProperties");

    using Finders = FindGameObjectXmlToTypeMappings;
    Finders::AddMapping<FindOrdersButtonDescription>("findOrdersButton");
    Finders::AddMapping<FindAffordableOrderBuildingDescription>("findAffordableOrderBuilding");
    Finders::AddMapping<FindAffordableProductActionButtonInFoodBuildingMenuDescription>(
        "findAffordableProductActionButtonInFoodBuildingMenu");
    Finders::AddMapping<FindAffordableOrderInOrdersMenuDescription>("findAffordableOrderInOrdersMenu");

    Finders::AddMapping<FindCloseButtonInOrdersMenuDescription>("findCloseButtonInOrdersMenu");
    Finders::AddMapping<FindCompletableOrderInOrdersMenuDescription>("findCompletableOrderInOrdersMenu");
    Finders::AddMapping<FindIngredientLinkableToolTipInOrdersMenuDescription>(
        "findIngredientLinkableToolTipInOrdersMenu");
    Finders::AddMapping<FindOrderEntryInOrdersMenuDescription>("findOrderEntryInOrdersMenu");
    Finders::AddMapping<FindServeButtonInOrdersMenuDescription>("findServeButtonInOrdersMenu");

    // These finders take JobsMapMenu::Instance as their owner directly, so they give null while
    // there is no map.
    Finders::AddMapping<FindCloseButtonInJobsMapMenuDescription>("findCloseButtonInJobsMapMenu");
    Finders::AddMapping<FindCompleteButtonInJobsMapMenuDescription>("findCompleteButtonInJobsMapMenu");
    Finders::AddMapping<FindCompletableOrderPinInJobMenuDescription>("findCompletableOrderPinInJobMenu");
}
