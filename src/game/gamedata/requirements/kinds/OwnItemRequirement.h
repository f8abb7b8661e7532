#pragma once

#include "game/gamedata/requirements/Requirement.h"
#include "game/items/ItemDescriptionLoader.h"

namespace Requirements {

/// The local player owns so many items of some sort, those in the stash included.
class OwnItemRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context = nullptr) override;
    int GetMaxCount() const override { return count; }
    int GetCurrentCount() const override { return GetCurrentCount(count); }
    std::string GetDefaultDescriptionText() const override;

    /// The stash is added after the cap, which applies when it is positive.
    virtual int GetCurrentCount(int maxCount) const;
    virtual bool ItemMatch(const Item::BaseItem& item) const = 0;
    virtual bool ItemMatchInStash(const ItemDescription& description) const = 0;
    virtual std::string GetItemName() const = 0;

    int count = 1;
};

class OwnSpecificItemRequirement : public OwnItemRequirement {
public:
    void DeclareFields(XmlFields& fields) override;

    SceneObject* CreateDefaultIcon(SceneObject* parent) const override;
    bool ItemMatch(const Item::BaseItem& item) const override;
    bool ItemMatchInStash(const ItemDescription& description) const override;
    std::string GetItemName() const override;

    /// Null when the id names no item.
    ItemDescription* GetItemDescription() const { return itemDescriptionLoader; }

    ItemDescriptionLoader itemDescriptionLoader;
};

/// The local player has played a script, and so holds its item.
class OwnScriptItemRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int scriptId = 0;
};

/// The local player holds so many of one item, outside the stash. Made in code only.
class HaveItemRequirement : public Requirement {
public:
    HaveItemRequirement() = default;
    HaveItemRequirement(int itemId, int count) : itemId(itemId), count(count) {}

    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    bool PossibleToUnsatisfy(const RequirementContext* /*context*/ = nullptr) const override { return true; }
    Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context = nullptr) override;
    Ptr<RequirementEventDispatcher> CreateUnsatisfyEventDispatcher(
        const RequirementContext* context = nullptr) override;

    int itemId = 0;
    int count = 1;
};

}  // namespace Requirements
