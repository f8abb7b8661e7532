#pragma once

#include <optional>
#include <vector>

#include "game/items/ResourceType.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class FreeOfferItem;
class IAPDescription;
class IapShopEntry;
class ScrollView;
class TabbedPanelMenu;

/// The row of products of one resource. Its entries exist only while it is shown.
class IapPanel : public Component {
public:
    ResourceType GetResourceType() const { return resourceType; }
    bool IsIapDescriptionValid(const IAPDescription& description) const;
    IapShopEntry* FindIapShopEntry(const IAPDescription* description) const;
    /// The product to scroll to at the next showing.
    void Preselect(IAPDescription* description);
    void ResetScrollPosition() { scrollPosition.reset(); }
    /// A new entry in the place of `width` that begins at x, where a product's place begins at 0.
    SceneObject* CreateEntry(int x, int width, const Template& entry);
    static void RepositionEntry(int x, SceneObject& entry);
    /// The entries anew, as one leaves the row, with the row where the player left it or as near as what is left
    /// allows.
    void RefreshKeepingScroll();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void RefreshEntries();
    /// Those that the player can claim here, in the order of the game data.
    static std::vector<Ptr<FreeOfferItem>> AvailableFreeOffers();
    void OnReceiptValidated(bool success, IAPDescription* description);

    Template iapShopEntryPrefab;
    /// None for a shelf without the free offers.
    Template freeOfferEntryPrefab;
    // How far on the next entry begins. An entry stands in the middle of its place, and a product's place is the
    // grid's first: a wider offer moves right by half of what it has more, so that the view never cuts its left side.
    int iapPackEntryWidth = 330;
    int timedIapEntryWidth = 330;
    int iapShopEntryWidth = 230;
    ResourceType resourceType = ResourceType::None;
    Ref<SceneObject> grid;
    Ref<ScrollView> draggablePanel;

    Ptr<IAPDescription> preselectedIapDescription;
    std::optional<Vec2> scrollPosition;
    bool started = false;
};

/// The store, with a tab for each resource.
class IapMenu : public MenuElement {
public:
    // Both do nothing when no tab sells it.
    void Show(ResourceType resourceType);
    void Show(IAPDescription& description);
    /// In place of `prevMenu`, which may be null or this menu itself. Going back leads there.
    void ShowAfter(MenuBase* prevMenu, ResourceType resourceType);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<TabbedPanelMenu> tabbedPanelMenu;
};

namespace Menus {
inline constexpr Resident<IapMenu> iapMenu{"IapMenu"};
}
