#pragma once

#include <string>

#include "game/foundation/utils/SingletonBehaviour.h"

class Building;
class BuildingItemDescription;
class FunctionalBuildingDescription;
class LayoutItem;
class LayoutItemDescription;
class Texture;

namespace Item {
class BaseItem;
class BuildingItem;
}  // namespace Item

/// Knows which layout the game plays in and which is on screen, and rebuilds the world when the latter changes.
/// Editing works in the displayed layout; everything else that creates buildings, in the active one.
class LayoutManager : public Utils::SingletonBehaviour<LayoutManager> {
public:
    void OnCreated() override;

    LayoutItemDescription* GetLayoutItemDescription() const { return layoutItemDescription; }
    /// The viewed player's. A friend may have none.
    LayoutItem* GetLayoutItem() const { return layoutItem; }
    int ActiveLayoutId() const;
    int DisplayLayoutId() const { return displayLayoutId; }
    bool IsPreviewingLayout() const { return displayLayoutId != ActiveLayoutId(); }
    bool IsLayoutValid(int layoutId) const;

    void SetDisplayLayout(int layoutId);
    /// Buildings and ground tiles only: the rooms stay as they stand.
    void RefreshDisplayLayout();
    bool TrySetActiveLayout(int layoutId);
    bool TryCloneLayoutSlot(int fromLayoutId, int toLayoutId);
    bool TryStashAllBuildingsInLayout(int layoutId);

    // An owned building that is missing from a layout can be placed there, like one from the stash.

    /// For a functional building, any higher level will do.
    bool IsBuildingStashedInLayout(const BuildingItemDescription* description, int layoutId) const;
    Item::BuildingItem* FindBuildingItemWithMissingLayout(const BuildingItemDescription* description,
                                                          int layoutId) const;
    static bool IsBuildingItemWithMissingLayout(const Item::BaseItem& item, const BuildingItemDescription* description,
                                                int layoutId);
    int CountBuildingItemsWithMissingLayout(const BuildingItemDescription* description, int layoutId) const;
    int CountAllLevelsFunctionalBuildingsWithMissingLayout(const FunctionalBuildingDescription* firstLevel,
                                                           int layoutId) const;

    // The layouts' pictures are kept in the preferences. Null stands for none.

    static std::string GetLayoutScreenshotPrefsKey(int layoutId);
    static Ptr<Texture> LoadScreenshotFromPrefs(int layoutId);
    static void SaveScreenshotToPrefs(const Texture* screenshot, int layoutId);
    /// The displayed layout's is taken afresh.
    Ptr<Texture> LoadOrCreateScreenshotForLayout(int layoutId);

private:
    void RefreshBuilding(Building& building);

    Ptr<LayoutItemDescription> layoutItemDescription;
    Ptr<LayoutItem> layoutItem;
    int displayLayoutId = 1;
};
