/*
 * Selects what can be done at a building and shows on its model whether it is in use. Authored
 * entries are filtered by the request and then, if an actor is given, by what that actor may play;
 * the other lookups reduce this result to bare triggers or to one random pick. The two state
 * components work apart from that: one passes the occupancy of the anchors to an animator, the
 * other switches between two objects.
 */
#include "game/actors/buildings/InteractiveBuildingData.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/InteractiveBuilding.h"

namespace {

TriggerDescriptions TriggersOf(const std::vector<AnchorTriggerData>& entries) {
    TriggerDescriptions triggers;
    for (const AnchorTriggerData& entry : entries) {
        triggers.push_back(entry.trigger);
    }
    return triggers;
}

}  // namespace

void AnchorTriggerData::DeclareFields(Fields& fields) {
    AuthoredTrigger::DeclareFields(fields);
    fields.Add("anchors", anchors);
}

bool AnchorTriggerData::AllowsAnchor(const ArcadeAnchor* anchor) const {
    // With anchors A and B listed, A passes and C does not; with an empty list both pass.
    return anchors.empty() || std::find(anchors.begin(), anchors.end(), anchor) != anchors.end();
}

void InteractiveBuildingData::DeclareFields(Fields& fields) {
    fields.Add("anchorTriggers", anchorTriggers);
}

void InteractiveBuildingData::OnCreated() {
    // The entries are plain values in a vector and not components of the scene, so their step
    // after loading is run from here.
    for (AnchorTriggerData& entry : anchorTriggers) {
        entry.OnAfterDeserialize();
    }
}

std::vector<AnchorTriggerData> InteractiveBuildingData::GetMatchingAnchorTriggers(const TriggerRequest& request) const {
    // The anchor in the request narrows the choice only when searchForAnchors is set. Otherwise it
    // is treated as null, and entries tied to particular anchors are let through to the trigger's
    // own test.
    const ArcadeAnchor* anchor = request.searchForAnchors ? request.anchor.Get() : nullptr;
    std::vector<AnchorTriggerData> matching;
    for (const AnchorTriggerData& entry : anchorTriggers) {
        if ((!anchor || entry.AllowsAnchor(anchor)) && entry.trigger->MatchesRequest(request)) {
            // Entries are copied, so the overload with an actor can erase from the result without
            // touching the authored list.
            matching.push_back(entry);
        }
    }
    return matching;
}

std::vector<AnchorTriggerData> InteractiveBuildingData::GetMatchingAnchorTriggers(const GameActor& actor,
                                                                                  const TriggerRequest& request) const {
    std::vector<AnchorTriggerData> matching = GetMatchingAnchorTriggers(request);
    std::erase_if(matching, [&](const AnchorTriggerData& entry) { return !actor.IsTriggerValid(*entry.trigger); });
    return matching;
}

TriggerDescriptions InteractiveBuildingData::GetMatchingTriggers(const TriggerRequest& request) const {
    return TriggersOf(GetMatchingAnchorTriggers(request));
}

TriggerDescriptions InteractiveBuildingData::GetMatchingTriggers(const GameActor& actor,
                                                                 const TriggerRequest& request) const {
    return TriggersOf(GetMatchingAnchorTriggers(actor, request));
}

TriggerDescription* InteractiveBuildingData::SelectRandomMatchingTrigger(const GameActor& actor,
                                                                         const TriggerRequest& request) const {
    // Triggers are not merged: if the matching entries hold X, X and Y, then X has two chances in
    // three.
    return Utils::RandomUtils::PickRandom(GetMatchingTriggers(actor, request));
}

void InteractiveBuildingActiveState::OnStarted() {
    animator = Object()->Get<StateAnimator>();
}

void InteractiveBuildingActiveState::Refresh(const InteractiveBuilding& building) {
    // The animator is looked up in OnStarted, so a refresh before that has no effect, and neither
    // has one while the object is inactive. Such a refresh is not remembered and must be made
    // again later.
    if (!animator || !Object()->IsActiveInScene()) {
        return;
    }
    for (const ArcadeAnchor* anchor : building.GetAllAnchors()) {
        // The name of the anchor's object has to match the animator's parameter. Two anchors of
        // the same name write to one parameter, and the later of them decides its value.
        AnimatorUtils::SetParameter(*animator, anchor->GetAnimationParameterName(), anchor->IsOccupied() ? 1.0f : 0.0f);
    }
}

void BasicInteractiveBuildingState::DeclareFields(Fields& fields) {
    fields.Add("activeBuilding", activeBuilding);
    fields.Add("inactiveBuilding", inactiveBuilding);
}

void BasicInteractiveBuildingState::SetBuildingActive(bool isActive) {
    // Either object may be unset, and then only the other one is switched.
    if (activeBuilding) {
        activeBuilding->SetActive(isActive);
    }
    if (inactiveBuilding) {
        inactiveBuilding->SetActive(!isActive);
    }
}
