/*
 * Chooses an avatar's next activity from a tree of weighted descriptions. A branch narrows its
 * leaves to those available for the given choice, picks one by weight and lets it create the
 * activity. Searches go through the same tree.
 */
#include "game/actors/behaviours/AvatarActivityDescription.h"

#include <algorithm>

#include "game/actors/activities/ActorActivity.h"
#include "game/gamedata/descriptions/XmlFields.h"

void AvatarActivityDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("weight", weight);
}

const AvatarActivityDescription* AvatarActivityDescription::FindFirst(DescriptionTest test) const {
    return test(*this) ? this : nullptr;
}

void AvatarActivityBranchDescription::DeclareFields(XmlFields& fields) {
    AvatarActivityDescription::DeclareFields(fields);
    fields.Kinds<AvatarActivityXmlToTypeMappings>(activityLeaves);
}

AvatarActivities AvatarActivityBranchDescription::GetAvailableActivityLeaves(const ActivityChoice& choice) const {
    // Filters a copy, so the branch's own list stays complete for later choices.
    AvatarActivities available = activityLeaves;
    std::erase_if(available, [&](const AvatarActivityDescription* leaf) { return !leaf->IsAvailable(choice); });
    return available;
}

bool AvatarActivityBranchDescription::IsAvailable(const ActivityChoice& choice) const {
    // A branch with no available leaf is unavailable itself, so a parent does not pick a dead end.
    return AvatarActivityDescription::IsAvailable(choice) &&
           std::ranges::any_of(activityLeaves,
                               [&](const AvatarActivityDescription* leaf) { return leaf->IsAvailable(choice); });
}

Ptr<ActorActivityDescription> AvatarActivityBranchDescription::CreateActivity(const ActivityChoice& choice) const {
    const AvatarActivities available = GetAvailableActivityLeaves(choice);
    const Ptr<AvatarActivityDescription> picked = Utils::RandomUtils::PickRandomWeightableFloat(available);
    // The leaf also receives the number of candidates it was picked from: 3 if three of five
    // leaves were available.
    return picked ? picked->CreateActivity({choice.player, choice.avatar, choice.now, available.size()}) : nullptr;
}

const AvatarActivityDescription* AvatarActivityBranchDescription::FindFirst(DescriptionTest test) const {
    if (test(*this)) {
        return this;
    }
    // The search goes depth first, so a match deep in the first leaf wins over the second leaf
    // itself.
    for (const AvatarActivityDescription* leaf : activityLeaves) {
        if (const AvatarActivityDescription* found = leaf->FindFirst(test)) {
            return found;
        }
    }
    return nullptr;
}
