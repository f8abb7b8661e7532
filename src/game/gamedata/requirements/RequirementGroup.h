#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

class RequirementGroupState;

NAMED_ENUM(RequirementGroupType, And, Or);

/// Holds when all of its children do, or with the type Or when one does.
class RequirementGroup : public Requirement {
public:
    RequirementGroup() = default;
    explicit RequirementGroup(std::vector<Ptr<Requirement>> requirements,
                              RequirementGroupType type = RequirementGroupType::And);

    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    bool ContainsRequirement(const std::type_info& kind) const override;
    bool PossibleToSatisfy(const RequirementContext* context = nullptr) const override;
    bool PossibleToUnsatisfy(const RequirementContext* context = nullptr) const override;
    Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context = nullptr) override;
    Ptr<RequirementEventDispatcher> CreateUnsatisfyEventDispatcher(
        const RequirementContext* context = nullptr) override;
    Ptr<RequirementState> CreateRequirementState() override;
    Ptr<RequirementGroupState> CreateRequirementGroupState();

    void AddRequirement(Requirement* requirement);
    void AddRequirements(const std::vector<Ptr<Requirement>>& more);

    /// Looks at the direct children first, then into each child group; never into an inverse.
    template <class T>
    T* FindRequirement() const {
        return As<T>(FindFirst(IsDescriptionOf<T>));
    }

    template <class T>
    std::vector<Ptr<T>> FindRequirements() const {
        return DescriptionsOf<T>(ListAll());
    }

    /// Removes the requirements of exactly this class, also from child groups.
    template <class T>
    void RemoveRequirement() {
        RemoveExactly(typeid(T));
    }

    std::vector<Ptr<Requirement>> requirements;
    RequirementGroupType type = RequirementGroupType::And;

private:
    Requirement* FindFirst(DescriptionTest test) const;
    std::vector<Requirement*> ListAll() const;
    void RemoveExactly(const std::type_info& kind);
    OptionalText ListChildClasses() const;
};

/// A group that is an Or whatever its XML says.
class OrRequirements : public RequirementGroup {
public:
    OrRequirements() : RequirementGroup({}, RequirementGroupType::Or) {}

    void DeclareFields(XmlFields& fields) override;
};

}  // namespace Requirements
