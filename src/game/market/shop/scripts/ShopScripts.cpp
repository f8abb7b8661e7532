/*
 * Binds XML names to the script steps that act on the shop menu and build button, and to the
 * finders that return a scene object for other scripts to point at. A step or finder reads its
 * attributes in DeclareFields and looks up the live menu or button only when it runs, so nothing
 * from the interface is held in the description. Finders that look inside the shop share one base
 * class, which deals with a missing menu. The classes are private to this unit, and
 * RegisterShopScripts is what makes them reachable.
 */
#include "game/market/shop/scripts/ShopScripts.h"

#include <optional>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/market/shop/BuildButton.h"
#include "game/market/shop/ShopHelp.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/panels/ShopSubTabs.h"
#include "game/market/shop/scripts/NewAffordableShopItemRequirement.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

class LockShopMenuScriptDescription : public InstantScriptDescription {
    void Run() override { Menus::shopMenu->SetShopMenuLocked(true); }
};

class UnlockShopMenuScriptDescription : public InstantScriptDescription {
    void Run() override { Menus::shopMenu->SetShopMenuLocked(false); }
};

class SetExclusiveItemInShopMenuScriptDescription : public InstantScriptDescription {
    void DeclareFields(XmlFields& fields) override {
        InstantScriptDescription::DeclareFields(fields);
        // An absent attribute gives 0, which Run passes on like any other id.
        fields.Attribute("itemId", itemId, 0);
    }

    void Run() override { Menus::shopMenu->SetExclusiveItemEntry(itemId); }

    int itemId = 0;
};

class SetDefaultCategoryInBuildButtonDescription : public InstantScriptDescription {
    void DeclareFields(XmlFields& fields) override {
        InstantScriptDescription::DeclareFields(fields);
        fields.Attribute("category", category);
    }

    // The optional is handed over as it is, so an empty category reaches the button too. Without a
    // button the step does nothing.
    void Run() override {
        if (BuildButton* button = BuildButton::Instance()) {
            button->SetDefaultCategory(category);
        }
    }

    std::optional<ItemCategory> category;
};

class ShowNewAffordableItemShopCategoryMenuScriptDescription : public InstantScriptDescription {
    void DeclareFields(XmlFields& fields) override {
        InstantScriptDescription::DeclareFields(fields);
        search.DeclareFields(fields);
    }

    void Run() override {
        // The search runs with the step and not when the data is read, so the answer follows the
        // player's state at that moment. When nothing matches, the menu is left as it is.
        if (ShopItemDescription* item = search.Find()) {
            Menus::shopMenu->ShowShopItem(*item);
        }
    }

    NewAffordableShopItemSearch search;
};

// Serves any type with a static Instance() whose result ObjectOf accepts, so another such button
// needs just a mapping.
template <class Button>
class FindButtonDescription : public FindGameObjectDescription {
    SceneObject* FindGameObject() const override { return ObjectOf(Button::Instance()); }
};

// FindGameObject is final so that no subclass can skip the null check. Overrides of FindIn
// therefore get a shop that exists, and put their own search there.
class FindInShopDescription : public FindGameObjectDescription {
    SceneObject* FindGameObject() const final {
        const ShopMenu* shop = Menus::shopMenu;
        return shop ? FindIn(*shop) : nullptr;
    }

    virtual SceneObject* FindIn(const ShopMenu& shop) const = 0;
};

class FindExitButtonInDesignMenuDescription : public FindInShopDescription {
    SceneObject* FindIn(const ShopMenu& shop) const override { return shop.ExitButton(); }
};

class FindBuildingInDesignMenuDescription : public FindInShopDescription {
    void DeclareFields(XmlFields& fields) override {
        FindInShopDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId, 0);
    }

    SceneObject* FindIn(const ShopMenu& shop) const override { return shop.FindShopEntry(buildingId); }

    int buildingId = 0;
};

class FindBuildingCategoryTabDescription : public FindInShopDescription {
    void DeclareFields(XmlFields& fields) override {
        FindInShopDescription::DeclareFields(fields);
        // The default stands both here and in the member's initialiser; change the two together,
        // or an object built in code will differ from one read without the attribute.
        fields.Attribute("category", category, ItemCategory::Workstation);
    }

    // The tab lookup gives a tab and not a scene object, hence ObjectOf, which the entry lookup by
    // id does without.
    SceneObject* FindIn(const ShopMenu& shop) const override { return ObjectOf(shop.FindCategoryTab(category)); }

    ItemCategory category = ItemCategory::Workstation;
};

class FindBuildingSubcategoryTabDescription : public FindInShopDescription {
    void DeclareFields(XmlFields& fields) override {
        FindInShopDescription::DeclareFields(fields);
        fields.Attribute("subcategory", subcategory, ItemSubcategory::Doors);
    }

    SceneObject* FindIn(const ShopMenu& shop) const override { return ObjectOf(shop.FindSubcategoryTab(subcategory)); }

    ItemSubcategory subcategory = ItemSubcategory::Doors;
};

class FindNewAffordableShopItemEntryDescription : public FindInShopDescription {
    void DeclareFields(XmlFields& fields) override {
        FindInShopDescription::DeclareFields(fields);
        search.DeclareFields(fields);
    }

    SceneObject* FindIn(const ShopMenu& shop) const override {
        // The search covers the whole catalogue and not the menu's entries, so its result still
        // has to be looked up in the menu by id.
        const ShopItemDescription* item = search.Find();
        return item ? shop.FindShopEntry(item->id) : nullptr;
    }

    NewAffordableShopItemSearch search;
};

}  // namespace

// The strings are the names that game data uses, so renaming one breaks the scripts that mention
// it. Steps and finders go into separate tables, and a class must be added to the one that matches
// its base.
void RegisterShopScripts() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<LockShopMenuScriptDescription>("lockShopMenu");
    Steps::AddMapping<UnlockShopMenuScriptDescription>("unlockShopMenu");
    Steps::AddMapping<SetExclusiveItemInShopMenuScriptDescription>("setExclusiveItemInShopMenu");
    Steps::AddMapping<SetDefaultCategoryInBuildButtonDescription>("setDefaultCategoryInBuildButton");
    Steps::AddMapping<ShowNewAffordableItemShopCategoryMenuScriptDescription>("showNewAffordableItemShopCategoryMenu");

    using Finders = FindGameObjectXmlToTypeMappings;
    Finders::AddMapping<FindButtonDescription<BuildButton>>("findDesignButton");
    Finders::AddMapping<FindButtonDescription<ShopHelpButton>>("findShopHelpButton");
    Finders::AddMapping<FindExitButtonInDesignMenuDescription>("findExitButtonInDesignMenu");
    Finders::AddMapping<FindBuildingInDesignMenuDescription>("findBuildingInDesignMenu");
    Finders::AddMapping<FindBuildingCategoryTabDescription>("findBuildingCategoryTab");
    Finders::AddMapping<FindBuildingSubcategoryTabDescription>("findBuildingSubcategoryTab");
    Finders::AddMapping<FindNewAffordableShopItemEntryDescription>("findNewAffordableShopItemEntry");
}
