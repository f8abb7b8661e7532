#pragma once

#include <vector>

#include "engine/physics/Geometry.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class ExpansionArea;
class ExpansionDescription;
class ExpansionItem;
class LocalPlayer;

/// Unlocks the land that the viewed player owns, and shows an area for each expansion that he does not.
class ExpansionManager : public Utils::SingletonBehaviour<ExpansionManager> {
public:
    const std::vector<Ptr<ExpansionDescription>>& ExpansionDescriptions() const { return expansionDescriptions; }
    /// The viewed player's.
    const std::vector<Ptr<ExpansionItem>>& ExpansionItems() const { return expansionItems; }
    /// They appear one a frame after the scene has started.
    const std::vector<Ref<ExpansionArea>>& ExpansionAreas() const { return expansionAreas; }
    ExpansionArea* FindExpansionArea(const ExpansionDescription& expansion) const;

    static bool OwnsExpansion(const LocalPlayer& player, const ExpansionDescription& expansion);
    /// Whether he has the level and the means for some expansion, wherever it lies.
    bool CanBuyExpansion(LocalPlayer& player) const;
    /// Flat, around all his land.
    Bounds GetUnlockedBounds() const;

    /// Shows the area's sign if it borders on owned land.
    void ActivateThroughAdjacency(ExpansionArea& area) const;
    /// Call this once the item has been added to the player.
    void OnExpansionAdded(ExpansionItem& expansionItem);

    void OnCreated() override;
    void OnStarted() override;

private:
    void RefreshExpansionItems();
    Task CreateExpansionAreas(std::vector<Ptr<ExpansionDescription>> expansions);
    ExpansionArea* CreateExpansionArea(ExpansionDescription& expansion);
    void ActivateOrWatch(ExpansionArea& area);
    void CreateAdjacentExpansionAreas(const ExpansionDescription& bought);

    std::vector<Ptr<ExpansionDescription>> expansionDescriptions;
    std::vector<Ptr<ExpansionItem>> expansionItems;
    std::vector<Ref<ExpansionArea>> expansionAreas;
};
