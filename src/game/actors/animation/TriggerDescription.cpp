/*
 * Describes the animations on offer and finds those that fit a request. Descriptions are filled
 * from XML, or from a template through AuthoredTrigger, whose holder must call OnAfterDeserialize
 * before the chained trigger can be seen. GetMatchingTriggers then filters a list with
 * MatchesRequest, in which unset request fields accept anything. A description can also be turned
 * back into a request, either for itself or for the partner's half of a social animation.
 */
#include "game/actors/animation/TriggerDescription.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace {

/// <outfit>.
class TriggerOutfitDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override { fields.Attribute("type", type); }

    OutfitType type{};
};

/// Children that each hold one value.
template <class Child, class Value>
void DeclareValues(XmlFields& fields, std::string_view name, Value Child::*member, std::vector<Value>& values) {
    // The XML layer works with child objects while the owner keeps plain values, so temporary
    // children stand in between. They are first filled from the values, which serves writing;
    // after reading, the values are rebuilt from them in the same order.
    std::vector<Ptr<Child>> children;
    for (const Value value : values) {
        *children.emplace_back(Make<Child>()).*member = value;
    }
    fields.Children(name, children);
    if (fields.IsReading()) {
        values.clear();
        for (const Child* child : children) {
            values.push_back(child->*member);
        }
    }
}

}  // namespace

// The description itself satisfies the request made here: its type, trigger and tags are the ones
// asked for, and its required level is the maximum allowed. The partner's trigger is left open.
TriggerRequest TriggerRequest::For(const TriggerDescription& description, ArcadeAnchor* anchor) {
    return {.type = description.type,
            .trigger = description.trigger,
            .tags = description.triggerTags,
            .anchor = anchor,
            .maxRelationshipLevel = description.relationshipLevelRequired};
}

TriggerRequest TriggerRequest::CreateSocialMatchingRequest(const TriggerDescription& description) {
    TriggerRequest request = For(description, description.matchingSocialAnchor);
    // The two triggers change places. If this half plays A and expects B from the partner, the
    // request asks for an animation that plays B and expects A in return. Type, tags and
    // relationship level are carried over from this half.
    request.trigger = description.matchingSocialTrigger;
    request.matchingSocialTrigger = description.trigger;
    return request;
}

void TriggerRequestDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("type", request.type);
    fields.Attribute("trigger", request.trigger);
    fields.Attribute("maxRelationshipLevel", request.maxRelationshipLevel, RelationshipLevel::Invalid);
    fields.Attribute("matchingSocialTrigger", request.matchingSocialTrigger);
}

void AnimationTagDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("tagName", tagName);
}

void ChainedTriggerDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("type", type);
    fields.Attribute("trigger", trigger);
    DeclareValues(fields, "tag", &AnimationTagDescription::tagName, triggerTagNames);
}

bool ChainedTriggerDescription::IsEmpty() const {
    return type == AnimationTriggerType::Undefined && trigger == GameActorAnimationTrigger::Invalid &&
           triggerTagNames.empty();
}

// Keeps the order of the list and ignores weights, so choosing among the matches is left to the
// caller. The result is empty when nothing fits.
TriggerDescriptions TriggerDescription::GetMatchingTriggers(const TriggerDescriptions& triggers,
                                                            const TriggerRequest& request) {
    TriggerDescriptions matching;
    for (const Ptr<TriggerDescription>& candidate : triggers) {
        if (candidate->MatchesRequest(request)) {
            matching.push_back(candidate);
        }
    }
    return matching;
}

void TriggerDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("type", type);
    fields.Attribute("trigger", trigger);
    fields.Attribute("weight", weight, 1);
    fields.Attribute("relationshipLevelRequired", relationshipLevelRequired, RelationshipLevel::Undefined);
    fields.Attribute("matchingSocialTrigger", matchingSocialTrigger);
    DeclareValues(fields, "outfit", &TriggerOutfitDescription::type, outfits);
    DeclareValues(fields, "tag", &AnimationTagDescription::tagName, triggerTags);
    fields.Child("chainedTrigger", chainedTrigger);
}

// Only the request's unset values act as wildcards: a candidate of type Undefined does not match a
// request for Walk. The level is an upper bound, so a candidate passes when it requires the
// requested level or a lower one. The request's anchor and searchForAnchors are not looked at
// here.
bool TriggerDescription::MatchesRequest(const TriggerRequest& request) const {
    constexpr auto kAnyTrigger = GameActorAnimationTrigger::Invalid;
    return (request.type == AnimationTriggerType::Undefined || request.type == type) &&
           (request.trigger == kAnyTrigger || request.trigger == trigger) && ContainsTagNames(request.tags) &&
           (request.maxRelationshipLevel == RelationshipLevel::Invalid ||
            request.maxRelationshipLevel >= relationshipLevelRequired) &&
           (request.matchingSocialTrigger == kAnyTrigger || request.matchingSocialTrigger == matchingSocialTrigger);
}

bool TriggerDescription::ContainsTagName(AnimationTagName tag) const {
    return std::ranges::find(triggerTags, tag) != triggerTags.end();
}

bool TriggerDescription::ContainsTagNames(const AnimationTags& tags) const {
    // An empty list is contained in every description, which is how a request without tags accepts
    // all candidates.
    return std::ranges::all_of(tags, [this](AnimationTagName tag) { return ContainsTagName(tag); });
}

bool TriggerDescription::AreTriggerTagsEqual(const TriggerDescription& other) const {
    // With equal sizes, checking containment in one direction is enough, provided that neither
    // list repeats a tag.
    return triggerTags.size() == other.triggerTags.size() && ContainsTagNames(other.triggerTags);
}

void AuthoredTrigger::DeclareFields(Fields& fields) {
    fields.Add("type", trigger->type);
    fields.Add("trigger", trigger->trigger);
    fields.Add("weight", trigger->weight);
    fields.Add("outfits", trigger->outfits);
    fields.Add("tags", trigger->triggerTags);
    fields.Add("relationshipLevelRequired", trigger->relationshipLevelRequired);
    fields.Add("matchingSocialTrigger", trigger->matchingSocialTrigger);
    fields.Add("matchingSocialAnchor", trigger->matchingSocialAnchor);
    // The chained fields are bound to a separate object that always exists, because at this point
    // it is not yet known whether the template sets any of them.
    fields.Add("chainedType", chain->type);
    fields.Add("chainedTrigger", chain->trigger);
    fields.Add("chainedTags", chain->triggerTagNames);
}

void AuthoredTrigger::OnAfterDeserialize() {
    // The chain is attached only if at least one of its fields was set. Otherwise the pointer
    // stays null, so having a chained trigger can be told from the pointer alone.
    trigger->chainedTrigger = chain->IsEmpty() ? nullptr : chain.Get();
}

void AnimationTriggersDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("animation", triggers);
}
