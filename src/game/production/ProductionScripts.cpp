/*
 * Gives quest XML its production steps: finders that locate a scene object, and scripts that act
 * on the production menus. RegisterProductionScripts ties each XML name to a description type or,
 * through AddMenuFinder, to a menu and one of its methods. XML attributes fill a description's
 * fields, which are read later, when the finder or script runs. ShowStorageMenuScriptDescription
 * is the one script here that starts a separate behaviour; the others act directly in Run.
 */
#include "game/production/ProductionScripts.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/menus/InventoryMenu.h"
#include "game/items/menus/InventoryUpgradeMenu.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductEntry.h"
#include "game/production/foodbuildings/menus/FoodBuildingQueueEntry.h"
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"
#include "game/production/thoughts/menus/ThoughtEntries.h"
#include "game/production/thoughts/menus/ThoughtsButton.h"
#include "game/quests/finders/FindInMenuDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

class FindProductCompletedBuildingDescription : public FindGameObjectDescription {
public:
    // Gives null while there is no building manager. The building is searched for anew on each
    // call, so the result follows what is completed at that time.
    SceneObject* FindGameObject() const override {
        const BuildingManager* buildings = BuildingManager::Instance();
        return buildings ? ObjectOf(buildings->FindFirstBuildingWithCompleteProducts()) : nullptr;
    }
};

class FindActionButtonInFoodBuildingMenuDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("productId", productId);
    }

    // The lookup goes from menu to product entry to action button, and gives null when the menu or
    // the entry is absent.
    SceneObject* FindGameObject() const override {
        const FoodBuildingMenu* menu = Menus::foodBuildingMenu;
        const FoodBuildingProductEntry* entry = menu ? menu->FindProductEntry(productId) : nullptr;
        return entry ? ObjectOf(entry->FindActionButton()) : nullptr;
    }

private:
    int productId = 0;
};

class FindThoughtsButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override { return ObjectOf(ThoughtsButton::Instance()); }
};

/// Finds the part of the thoughts menu that a method gives for one thought.
template <auto findEntry>
class FindByThoughtDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("thoughtId", thoughtId);
    }

    // The method to call is a template argument, so each choice of findEntry makes a distinct type
    // that can be mapped under its own XML name. The same thoughtId field serves the thought
    // entries and the slot entries.
    SceneObject* FindGameObject() const override {
        const ThoughtsMenu* menu = Menus::thoughtsMenu.Get();
        return menu ? ObjectOf((menu->*findEntry)(thoughtId)) : nullptr;
    }

private:
    int thoughtId = 0;
};

class SetProductionSkipLabelFreeScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        // Without a food building menu the step does nothing.
        if (FoodBuildingMenu* menu = Menus::foodBuildingMenu) {
            menu->SetProductionSkipLabelFree();
        }
    }
};

class DisableThoughtsMenuScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { Menus::thoughtsMenu->GetMenuBase()->Deactivate(); }
};

/// The group does not wait for the menu to close.
class ShowStorageMenuScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("storageId", storageId);
    }

    // Public because ShowStorageMenuScript reads it from outside the class.
    int storageId = 0;

protected:
    // Only declared here: the body adds a ShowStorageMenuScript, which is defined further down and
    // itself needs this class complete.
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class ShowStorageMenuScript : public ScriptBehaviour {
public:
    // The player is dereferenced, so this step has to run once a local player exists.
    void OnStarted() override {
        const int storageId = GetDescription<ShowStorageMenuScriptDescription>()->storageId;
        if (auto* storage = Item::IngredientStorage::FindStorage(*MainController::GetLocalPlayer(), storageId)) {
            Menus::inventoryMenu->Show(storage);
        }
        // Finishes at once, whether or not the storage was found, so an unknown id shows no menu
        // and does not hold up the script group.
        Finish();
    }
};

ScriptBehaviour* ShowStorageMenuScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<ShowStorageMenuScript>(parent);
}

}  // namespace

// The strings are the names that XML refers to, so changing one breaks the data that uses it, and
// a name can be resolved only after this has run.
void RegisterProductionScripts() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<SetProductionSkipLabelFreeScriptDescription>("setProductionSkipLabelFree");
    Steps::AddMapping<DisableThoughtsMenuScriptDescription>("disableThoughtsMenu");
    Steps::AddMapping<ShowStorageMenuScriptDescription>("showStorageMenu");

    using Finders = FindGameObjectXmlToTypeMappings;
    Finders::AddMapping<FindProductCompletedBuildingDescription>("findProductCompletedBuilding");
    Finders::AddMapping<FindActionButtonInFoodBuildingMenuDescription>("findActionButtonInFoodBuildingMenu");
    // Finders that need no attribute get by without a class of their own: the menu and the method
    // are template arguments.
    AddMenuFinder<Menus::foodBuildingMenu, &FoodBuildingMenu::FindSkipButton>("findSkipButtonInFoodBuildingMenu");
    AddMenuFinder<Menus::foodBuildingMenu, &FoodBuildingMenu::FindCloseButton>("findCloseButtonInFoodBuildingMenu");

    Finders::AddMapping<FindThoughtsButtonDescription>("findThoughtsButton");
    // These two differ only in the method given, one for the thought's entry and one for its slot.
    Finders::AddMapping<FindByThoughtDescription<&ThoughtsMenu::FindThoughtEntry>>("findThoughtInThoughtsMenu");
    Finders::AddMapping<FindByThoughtDescription<&ThoughtsMenu::FindThoughtSlotEntry>>("findThoughtSlotInThoughtsMenu");
    // This name ends in ThoughtMenu, unlike its neighbours with ThoughtsMenu. It has to stay
    // spelled this way for XML that uses it.
    AddMenuFinder<Menus::thoughtsMenu, &ThoughtsMenu::FindCompletableThoughtSlotEntry>(
        "findCollectibleThoughtInThoughtMenu");
    AddMenuFinder<Menus::thoughtsMenu, &ThoughtsMenu::FindLeastThoughtEntry>("findLeastThoughtInThoughtsMenu");
    AddMenuFinder<Menus::thoughtsMenu, &ThoughtsMenu::ExitButton>("findExitButtonInThoughtsMenu");
    AddMenuFinder<Menus::thoughtsMenu, &ThoughtsMenu::ThoughtStorageIncreaseButton>(
        "findThoughtsMenuMemoryStorageButton");

    // Two similar names for two menus: the first finds the upgrade button in the inventory menu,
    // the second the buy button in the upgrade menu.
    AddMenuFinder<Menus::inventoryMenu, &InventoryMenu::UpgradeEnabledButton>("findIncreaseStorageButton");
    AddMenuFinder<Menus::inventoryUpgradeMenu, &InventoryUpgradeMenu::BuyButton>("findStorageUpgradeButton");
}
