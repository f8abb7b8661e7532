#pragma once

#include "game/items/ItemDescription.h"

class Lootable;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// A pack of currency from the store, which grants its loot when it is consumed.
class ResourcePackDescription : public ItemDescription {
public:
    using ItemDescription::TryConsume;

    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// Grants one pack, whatever the count.
    bool TryConsume(LocalPlayer& player, int count, AnalyticsEvent* eventSource) override;
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    virtual int GetAmount() const = 0;

    /// A text id.
    std::string descriptionText;
    std::string iconPrefab;
    Ptr<Lootable> lootable;
    Ptr<Requirements::RequirementGroup> requirements;
};
