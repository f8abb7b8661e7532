/*
 * Turns avatar items into changes on a model. Items are flattened into parts and modifiers, the
 * parts are sorted by priority, and each part then applies itself to the model's BodyParts.
 * ApplyAvatarItems does this for a whole set, while ApplyAvatarItem changes a worn set and
 * reapplies just the parts whose names are affected. ApplyActor chooses where a look comes from:
 * the character data first, then the live actor.
 */
#include "game/avatars/PuppetUtils.h"

#include <algorithm>

#include "engine/render/FigurePart.h"
#include "engine/templates/Template.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/animation/GameActorAnimationTrigger.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/avatars/BodyPartItemDatabase.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/parts/AvatarPartDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/ui/menus/MenuUtils.h"

namespace PuppetUtils {
namespace {

// Keeps the order of the items, and of the parts in each item. That order decides between parts of
// equal priority later on.
Parts GetParts(const AvatarItems& items) {
    Parts parts;
    for (const AvatarItemDescription* item : items) {
        parts.insert(parts.end(), item->parts.begin(), item->parts.end());
    }
    return parts;
}

/// The body parts that change when the item is put on with the others, or taken off.
void AddTouchedNames(std::set<std::string>& names, const AvatarItemDescription& item, const AvatarItems& worn) {
    AddPartNames(names, item.parts);
    // An item's modifiers can alter parts of other worn items, so those parts have to be applied
    // again as well.
    AddPartNames(names, GetModifiedAvatarParts(item.modifiers, worn));
}

}  // namespace

SceneObject* Create(const Template& puppet, SceneObject* parent) {
    return Instantiate(puppet, parent);
}

SceneObject* CreateAvatar(const Template& puppet, SceneObject* container, int actorId) {
    // Emptied first, so that the new avatar does not stand beside the previous one.
    MenuUtils::Clear(container);
    SceneObject* avatar = Create(puppet, container);
    ApplyActor(avatar, actorId);
    return avatar;
}

void ApplyActor(SceneObject* avatar, int actorId) {
    if (!avatar) {
        return;
    }
    const auto* actor = DescriptionDatabase::FindDescription<ActorDescription>(actorId);
    const auto* npc = actor ? actor->GetItemComponentDescription<NpcComponentDescription>() : nullptr;
    // Character data wins over a live actor with the same id, as this branch returns before the
    // manager is asked.
    if (npc && !npc->defaultCustomizationDescriptions.empty()) {
        const DefaultCustomizationDescription& look = *npc->defaultCustomizationDescriptions.front();
        // The items are drawn anew on each call, so a character with several ids in a list may
        // look different the next time.
        ApplyAvatarItems(avatar->GetInChildren<BodyParts>(), look.GetRandomDefaultCustomizationItems());
        SetBodySize(avatar, look.GetDefaultOrRandomBodySize());
        return;
    }
    const GameActorManager* manager = GameActorManager::Instance();
    // With neither a look nor a live actor, the model stays as its template made it.
    if (const GameActor* live = manager ? manager->FindGameActor(actorId) : nullptr) {
        live->SetAvatarOutfit(avatar);
    }
}

void ApplyAvatarParts(BodyParts* bodyParts, Parts parts, const Modifiers& modifiers) {
    if (!bodyParts) {
        return;
    }
    // Lower priorities are applied first. Parts with priorities 2, 1, 1 are applied as 1, 1, 2,
    // and the stable sort keeps the two equal ones in the order they came in.
    std::ranges::stable_sort(parts, {}, [](const AvatarPartDescription* part) { return part->priority; });
    for (const AvatarPartDescription* part : parts) {
        part->Apply(*bodyParts, modifiers);
    }
}

void ApplyAvatarItems(BodyParts* bodyParts, const AvatarItems& items) {
    ApplyAvatarParts(bodyParts, GetParts(items), GetAvatarPartModifiers(items));
}

// Removes the worn items that clash, adds the new one, fills the categories left bare with default
// items, and then applies the affected parts. Along the way it gathers the names of those parts.
// Without body parts it returns at once, and `worn` is not changed either.
void ApplyAvatarItem(AvatarItemDescription* newItem, BodyParts* bodyParts, AvatarItems& worn, OutfitType outfit,
                     Gender gender) {
    if (!bodyParts) {
        return;
    }
    std::set<std::string> names;
    std::set<ItemCategory> freed;
    const std::vector<ItemCategory> taken = newItem->GetOccupyingCategories();
    // Walks a copy, because the loop erases from `worn`.
    for (const AvatarItemDescription* item : AvatarItems(worn)) {
        if (item->IsOccupyingAnyCategory(taken)) {
            std::erase(worn, item);
            // An item can occupy several categories, and all of them become free. If a worn item
            // occupies A and B and the new one takes just A, then A and B land in `freed`, A is
            // struck out below, and B gets a default item.
            std::ranges::copy(item->GetOccupyingCategories(), std::inserter(freed, freed.end()));
            AddTouchedNames(names, *item, worn);
        }
    }
    // Added before its names are gathered, so that its modifiers are also checked against its own
    // parts.
    worn.emplace_back(newItem);
    AddTouchedNames(names, *newItem, worn);

    for (const ItemCategory category : taken) {
        freed.erase(category);
    }
    const BodyPartItemDatabase& database = BodyPartItemDatabase::Instance();
    for (const ItemCategory category : freed) {
        // A category without a fitting default stays empty.
        if (AvatarItemDescription* filler = database.FindDefaulAvatarItemDescription(outfit, category, gender)) {
            worn.emplace_back(filler);
            AddTouchedNames(names, *filler, worn);
        }
    }

    Parts parts = GetParts(worn);
    // Filters by name and not by item: a kept item with a part of the same name as a removed one
    // must be applied again. The modifiers still come from everything worn, since any of them may
    // bear on these parts.
    std::erase_if(parts, [&](const AvatarPartDescription* part) { return !names.contains(part->Name()); });
    ApplyAvatarParts(bodyParts, std::move(parts), GetAvatarPartModifiers(worn));
}

Modifiers GetAvatarPartModifiers(const AvatarItems& items) {
    Modifiers modifiers;
    for (const AvatarItemDescription* item : items) {
        modifiers.insert(modifiers.end(), item->modifiers.begin(), item->modifiers.end());
    }
    return modifiers;
}

Parts GetModifiedAvatarParts(const Modifiers& modifiers, const AvatarItems& items) {
    Parts parts;
    for (const AvatarItemDescription* item : items) {
        // The same part may turn up more than once. Callers that gather names in a set are not
        // affected.
        std::ranges::copy(item->GetModifiedParts(modifiers), std::back_inserter(parts));
    }
    return parts;
}

void AddPartNames(std::set<std::string>& names, const Parts& parts) {
    for (const AvatarPartDescription* part : parts) {
        names.insert(part->Name());
    }
}

void SetBodySize(SceneObject* puppet, int size) {
    if (!puppet) {
        return;
    }
    for (FigurePart* part : puppet->GetAllInChildren<FigurePart>()) {
        // Parts of the model that do not vary with body size are passed over.
        if (part->HasBodySize()) {
            part->SetBodySize(static_cast<float>(size));
        }
    }
}

void PlayAnimationTrigger(SceneObject* avatar, std::string_view triggerName) {
    // The name is checked against the enum before the animator is looked up, so an unknown one has
    // no effect.
    if (avatar && ParseEnum<GameActorAnimationTrigger>(triggerName)) {
        AnimatorUtils::PlayAnimation(avatar->GetInChildren<StateAnimator>(), triggerName);
    }
}

void SetAllChildrenActive(SceneObject& parent, bool active) {
    // Sets the direct children and leaves the parent's own active flag alone.
    for (SceneObject* child : parent.Children()) {
        child->SetActive(active);
    }
}

}  // namespace PuppetUtils
