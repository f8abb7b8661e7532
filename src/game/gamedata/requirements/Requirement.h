#pragma once

#include <string>
#include <typeinfo>

#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/requirements/RequirementContext.h"

class CostDescription;
class SceneObject;

namespace Requirements {

class RequirementEventDispatcher;
class RequirementState;

/// A condition on the player's state. A kind lives with the feature it tests, joins XmlToTypeMappings there, and is
/// not satisfied while the player or manager that it asks does not exist.
class Requirement : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual bool IsSatisfied(const RequirementContext* context = nullptr) const = 0;
    /// By exact class.
    virtual bool ContainsRequirement(const std::type_info& type) const { return typeid(*this) == type; }
    /// False means never, so there is no point in waiting.
    virtual bool PossibleToSatisfy(const RequirementContext* /*context*/ = nullptr) const { return true; }
    virtual bool PossibleToUnsatisfy(const RequirementContext* /*context*/ = nullptr) const { return false; }

    /// Null for a kind that cannot be watched. The caller keeps the dispatcher, and destroys it when done.
    virtual Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context = nullptr);
    virtual Ptr<RequirementEventDispatcher> CreateUnsatisfyEventDispatcher(const RequirementContext* context = nullptr);

    virtual SceneObject* CreateDefaultIcon(SceneObject* /*parent*/) const { return nullptr; }
    /// Such as "3/5"; none for a kind that counts nothing.
    virtual OptionalText GetProgressText() const;
    virtual int GetMaxCount() const { return 0; }
    virtual int GetCurrentCount() const { return 0; }
    virtual std::string GetDefaultDescriptionText() const { return ""; }
    virtual CostDescription* GetSkipCost() const { return skipCost; }
    virtual Ptr<RequirementState> CreateRequirementState();

    std::string GetDescriptionText() const;
    SceneObject* CreateIcon(SceneObject* parent) const;
    bool SupportCount() const { return GetMaxCount() > 0; }

    Ptr<CostDescription> skipCost;
    OptionalText descriptionText;
    OptionalText iconName;
};

/// Never holds, and never will.
class FalseRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* /*context*/ = nullptr) const override { return false; }
    bool PossibleToSatisfy(const RequirementContext* /*context*/ = nullptr) const override { return false; }
};

/// A missing requirement counts as satisfied.
bool IsSatisfiedNullChecked(const Requirement* requirement, const RequirementContext* context = nullptr);

}  // namespace Requirements
