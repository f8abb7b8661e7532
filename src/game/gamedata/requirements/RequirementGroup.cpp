/*
 * Combines requirements into a tree of And and Or groups. Whether a group holds, or can start or
 * stop holding, is asked of its children, which may be groups themselves, and the type decides how
 * their answers are joined. Waiting follows the same tree: a group's dispatcher makes one for each
 * child that can change, and a child's report makes it test the whole group again. The header's
 * templates rest on FindFirst, ListAll and RemoveExactly, which walk the tree here.
 */
#include "game/gamedata/requirements/RequirementGroup.h"

#include <algorithm>
#include <memory>

#include "engine/base/TypeName.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/gamedata/requirements/RequirementState.h"

namespace Requirements {

namespace {

using Question = bool (Requirement::*)(const RequirementContext*) const;
using Watch = Ptr<RequirementEventDispatcher> (Requirement::*)(const RequirementContext*);

/// Stops at the first child that decides the answer.
bool Ask(const RequirementGroup& group, Question question, bool isOneEnough, const RequirementContext* context) {
    const auto answer = [&](const Requirement* child) { return (child->*question)(context); };
    const std::vector<Ptr<Requirement>>& children = group.requirements;
    // With no children any_of is false and all_of is true, so an empty And group holds and an
    // empty Or group does not.
    return isOneEnough ? std::any_of(children.begin(), children.end(), answer)
                       : std::all_of(children.begin(), children.end(), answer);
}

/// Tests the whole group whenever one of its children reports. `Sense` says whether it waits for the group to hold or
/// to stop holding.
template <class Sense>
class GroupEventDispatcher : public Sense {
public:
    GroupEventDispatcher(RequirementGroup* group, const RequirementContext* context, Question canChange, Watch watch)
        : Sense(group, context) {
        for (Requirement* child : group->requirements) {
            // A child that cannot change gets no dispatcher but still counts when the whole group
            // is tested. In an And of A and B, a report from A raises nothing while B fails.
            const Ptr<RequirementEventDispatcher> dispatcher =
                (child->*canChange)(context) ? (child->*watch)(context) : nullptr;
            if (dispatcher) {
                dispatcher->RequirementSatisfyEvent.Subscribe(this, &Sense::NotifyProgress);
                dispatchers.push_back(dispatcher);
            }
        }
    }

    void Destroy() override {
        // The group's own event is cleared before the children go, so nothing they report on the
        // way out can reach its listeners.
        Sense::Destroy();
        for (RequirementEventDispatcher* dispatcher : dispatchers) {
            dispatcher->Destroy();
        }
    }

private:
    std::vector<Ptr<RequirementEventDispatcher>> dispatchers;
};

using RequirementGroupEventDispatcher = GroupEventDispatcher<RequirementSatisfyEventDispatcher>;
using RequirementGroupUnsatisfyEventDispatcher = GroupEventDispatcher<RequirementUnsatisfyEventDispatcher>;

}  // namespace

RequirementGroup::RequirementGroup(std::vector<Ptr<Requirement>> requirements, RequirementGroupType type)
    : requirements(std::move(requirements)), type(type) {}

void RequirementGroup::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.AnyCaseAttribute("type", type);
    fields.ComparedText("requirementList", [this] { return ListChildClasses(); });
    fields.Kinds<XmlToTypeMappings>(requirements).Compared();
}

bool RequirementGroup::IsSatisfied(const RequirementContext* context) const {
    return Ask(*this, &Requirement::IsSatisfied, type == RequirementGroupType::Or, context);
}

bool RequirementGroup::PossibleToSatisfy(const RequirementContext* context) const {
    return Ask(*this, &Requirement::PossibleToSatisfy, type == RequirementGroupType::Or, context);
}

bool RequirementGroup::PossibleToUnsatisfy(const RequirementContext* context) const {
    // The type is turned round here: one failing child ends an And, while an Or ends only when all
    // its children fail, so all of them must be able to.
    return Ask(*this, &Requirement::PossibleToUnsatisfy, type != RequirementGroupType::Or, context);
}

bool RequirementGroup::ContainsRequirement(const std::type_info& kind) const {
    return std::any_of(requirements.begin(), requirements.end(),
                       [&](const Requirement* child) { return child->ContainsRequirement(kind); });
}

Ptr<RequirementEventDispatcher> RequirementGroup::CreateEventDispatcher(const RequirementContext* context) {
    return Make<RequirementGroupEventDispatcher>(this, context, &Requirement::PossibleToSatisfy,
                                                 &Requirement::CreateEventDispatcher);
}

Ptr<RequirementEventDispatcher> RequirementGroup::CreateUnsatisfyEventDispatcher(const RequirementContext* context) {
    // The children wait to stop holding as well. In an Or of A and B, the end of A raises nothing
    // while B still holds.
    return Make<RequirementGroupUnsatisfyEventDispatcher>(this, context, &Requirement::PossibleToUnsatisfy,
                                                          &Requirement::CreateUnsatisfyEventDispatcher);
}

Ptr<RequirementState> RequirementGroup::CreateRequirementState() {
    return CreateRequirementGroupState();
}

Ptr<RequirementGroupState> RequirementGroup::CreateRequirementGroupState() {
    return Make<RequirementGroupState>(this);
}

// States and dispatchers go through the children once, when they are made. A state made earlier
// does not know a child added here, and a dispatcher made earlier counts it in the answer but does
// not listen to it.
void RequirementGroup::AddRequirement(Requirement* requirement) {
    requirements.emplace_back(requirement);
}

void RequirementGroup::AddRequirements(const std::vector<Ptr<Requirement>>& more) {
    requirements.insert(requirements.end(), more.begin(), more.end());
}

Requirement* RequirementGroup::FindFirst(DescriptionTest test) const {
    for (Requirement* child : requirements) {
        if (test(*child)) {
            return child;
        }
    }
    // Each group is searched to its full depth before the next one. In [G1[G2[A]], G3[B]], where
    // both A and B pass the test, A is found.
    for (Requirement* child : requirements) {
        const auto* group = As<RequirementGroup>(child);
        if (Requirement* found = group ? group->FindFirst(test) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

// Lists the groups themselves too, and the direct children before any inner ones: [G[A], B] gives
// G, B, A.
std::vector<Requirement*> RequirementGroup::ListAll() const {
    std::vector<Requirement*> all(requirements.begin(), requirements.end());
    for (const RequirementGroup* group : DescriptionsOf<RequirementGroup>(requirements)) {
        const std::vector<Requirement*> inner = group->ListAll();
        all.insert(all.end(), inner.begin(), inner.end());
    }
    return all;
}

void RequirementGroup::RemoveExactly(const std::type_info& kind) {
    // Compares the exact class, so a subclass stays. Erasing comes first, which spares a walk
    // through groups that are removed anyway. Child groups are changed in place, so whoever else
    // holds them sees the change, and one left empty stays in the list.
    std::erase_if(requirements, [&](const Requirement* child) { return typeid(*child) == kind; });
    for (RequirementGroup* group : DescriptionsOf<RequirementGroup>(requirements)) {
        group->RemoveExactly(kind);
    }
}

OptionalText RequirementGroup::ListChildClasses() const {
    if (requirements.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Requirement* child : requirements) {
        names.push_back(TypeName(typeid(*child)));
    }
    // Sorted so that the order of the children does not alter the text. Two children of one class
    // still give two lines.
    std::sort(names.begin(), names.end());
    return Join(names, "\n");
}

void OrRequirements::DeclareFields(XmlFields& fields) {
    RequirementGroup::DeclareFields(fields);
    // Reading the base fields may have put And into the type, so this must come after them.
    if (fields.IsReading()) {
        type = RequirementGroupType::Or;
    }
}

}  // namespace Requirements
