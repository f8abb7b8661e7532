/*
 * Reads from XML what a character may wear and which animation triggers it refuses, and dresses
 * its actor on start. The description holds the data; the behaviour reaches it through
 * actorItemComponent, asks for the current looks and applies a random one. Trigger requests take a
 * separate path: the list found by animationTriggersId is matched against the request and then
 * thinned by the two forbidden lists. A look can also be turned into a record, for which no actor
 * is needed.
 */
#include "game/actors/townsfolk/NpcComponent.h"

#include <algorithm>

#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/server/records/ActorNodes.h"
#include "game/world/ground/WorldManager.h"

void ForbiddenTriggerDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("triggerName", triggerName);
}

void NpcComponentDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("animationTriggersId", animationTriggersId);
    fields.Attribute("seasonCustomizationId", seasonCustomizationId);
    fields.Children("defaultCustomization", defaultCustomizationDescriptions);
    fields.Children("forbiddenAnimationTags", "tag", forbiddenAnimationTags);
    fields.Children("forbiddenAnimationTriggers", "animationTrigger", forbiddenAnimationTriggers);
}

Ptr<Item::ItemComponent> NpcComponentDescription::CreateComponent() {
    return Make<NpcComponent>(this);
}

// The list is looked up by id on each call. An id without a description gives null, which
// GetMatchingTriggers treats as an empty list.
const TriggerDescriptions* NpcComponentDescription::Triggers() const {
    const auto* list = DescriptionDatabase::FindDescription<AnimationTriggersDescription>(animationTriggersId);
    return list ? &list->triggers : nullptr;
}

TriggerDescriptions NpcComponentDescription::GetMatchingTriggers(const TriggerRequest& request) const {
    const TriggerDescriptions* triggers = Triggers();
    TriggerDescriptions matching =
        triggers ? TriggerDescription::GetMatchingTriggers(*triggers, request) : TriggerDescriptions();
    // The static match is given just the list and the request, so this character's own refusals
    // have to be applied to its result.
    std::erase_if(matching, [this](const TriggerDescription* trigger) { return !IsTriggerValid(*trigger); });
    return matching;
}

bool NpcComponentDescription::IsTriggerValid(const TriggerDescription& trigger) const {
    const auto isCarried = [&](const AnimationTagDescription* tag) { return trigger.ContainsTagName(tag->tagName); };
    const auto isIt = [&](const ForbiddenTriggerDescription* refused) {
        return refused->triggerName == trigger.trigger;
    };
    // One hit in either list is enough to refuse a trigger. With both lists empty, every trigger
    // passes.
    return std::ranges::none_of(forbiddenAnimationTags, isCarried) &&
           std::ranges::none_of(forbiddenAnimationTriggers, isIt);
}

// Draws from the description's own looks, whatever seasonCustomizationId says.
Ptr<GameActorItemNode> NpcComponentDescription::CreateGameActorItemNode() const {
    const auto node = Make<GameActorItemNode>();
    const DefaultCustomizationDescription* look = Utils::RandomUtils::PickRandom(defaultCustomizationDescriptions);
    // With no look to draw, the caller still gets a record, but one in which body size, gender and
    // clothes have not been filled in.
    if (!look) {
        return node;
    }
    node->bodySize = DefaultCustomizationDescription::GetRandomBodySize();
    node->gender = static_cast<int>(look->gender);
    for (const AvatarItemDescription* item : look->GetRandomDefaultCustomizationItems()) {
        const auto worn = Make<EquippedAvatarItemNode>();
        worn->itemId = item->id;
        for (const AvatarItemOutfitDescription* outfit : item->outfits) {
            worn->outfits.push_back(static_cast<int>(outfit->type));
        }
        node->equippedAvatarItems.push_back(worn);
    }
    return node;
}

std::vector<Ptr<DefaultCustomizationDescription>> NpcComponentDescription::CurrentLooks() const {
    const WorldManager* world = WorldManager::Instance();
    // The season needs both an id above 0 and an existing world. Once it is chosen, its list is
    // returned as it comes: an empty one does not fall back to the character's own looks.
    return seasonCustomizationId > 0 && world ? world->GetCustomizations(seasonCustomizationId)
                                              : defaultCustomizationDescriptions;
}

void NpcBehaviour::OnStarted() {
    GameActor& actor = *GetGameActor();
    // An actor that already wears something keeps it, so a random look never changes a character
    // that was dressed beforehand.
    if (!actor.GetGameActorItem()->EquippedAvatarItems().empty()) {
        return;
    }
    Dress(actor, As<NpcComponentDescription>(actorItemComponent->description)->CurrentLooks());
}

void NpcBehaviour::Dress(GameActor& actor, const std::vector<Ptr<DefaultCustomizationDescription>>& looks) {
    const DefaultCustomizationDescription* look = Utils::RandomUtils::PickRandom(looks);
    if (!look) {
        return;
    }
    look->Apply(*actor.GetGameActorItem(), OutfitType::Casual);
    // Apply writes to the actor's item, and the refresh comes after it so that the actor picks up
    // the new clothes.
    actor.RefreshAvatarItems();
    // An actor without a HumanBehaviour is still dressed; it just has no animator controller to
    // reset for the look's gender.
    if (HumanBehaviour* human = actor.Object()->Get<HumanBehaviour>()) {
        human->ResetAnimatorController(look->gender);
    }
}
