#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/descriptions/Description.h"

class ProductItem;

namespace Requirements {
class RequirementEventDispatcher;
class RequirementGroup;
}  // namespace Requirements

/// <productMastery>: from when cooking earns mastery. Without requirements it does so from the start.
class ProductMasteryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Requirements::RequirementGroup> unlockRequirements;
};

/// Announces that mastery has been unlocked, and each product that becomes ready for its next level.
class ProductMasteryManager : public Utils::SingletonBehaviour<ProductMasteryManager> {
public:
    /// Null when the game data lacks it.
    static ProductMasteryDescription* GetProductMasteryDescription();
    static bool IsProductMasteryUnlocked();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnUnlocked();
    void OnExpUpdated(ProductItem* productItem);
    void StopWatchingUnlock();

    std::vector<Ptr<ProductItem>> productItems;
    Ptr<Requirements::RequirementEventDispatcher> unlockEventDispatcher;
};
