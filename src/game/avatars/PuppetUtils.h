#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handles.h"
#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"

class AvatarItemDescription;
class AvatarPartDescription;
class AvatarPartModifierDescription;
class BodyParts;
class SceneObject;
class Template;

/// Dresses the models of people and pets. The model is the only state. Null models and body parts are left alone.
namespace PuppetUtils {

using AvatarItems = std::vector<Ptr<AvatarItemDescription>>;
using Parts = std::vector<Ptr<AvatarPartDescription>>;
using Modifiers = std::vector<Ptr<AvatarPartModifierDescription>>;

SceneObject* Create(const Template& puppet, SceneObject* parent);
/// In place of whatever the container holds, dressed as that actor.
SceneObject* CreateAvatar(const Template& puppet, SceneObject* container, int actorId);
/// From a character's first customisation, or else like the actor of that id in the world.
void ApplyActor(SceneObject* avatar, int actorId);

void ApplyAvatarParts(BodyParts* bodyParts, Parts parts, const Modifiers& modifiers);
/// Body parts that no item names stay as they are.
void ApplyAvatarItems(BodyParts* bodyParts, const AvatarItems& items);
/// Puts one item on in place of those that clash with it, and brings `worn` up to date.
void ApplyAvatarItem(AvatarItemDescription* newItem, BodyParts* bodyParts, AvatarItems& worn, OutfitType outfit,
                     Gender gender);

Modifiers GetAvatarPartModifiers(const AvatarItems& items);
Parts GetModifiedAvatarParts(const Modifiers& modifiers, const AvatarItems& items);
void AddPartNames(std::set<std::string>& names, const Parts& parts);

/// From 0 to 100.
void SetBodySize(SceneObject* puppet, int size);
/// Nothing for a name that is no GameActorAnimationTrigger.
void PlayAnimationTrigger(SceneObject* avatar, std::string_view triggerName);
void SetAllChildrenActive(SceneObject& parent, bool active);

}  // namespace PuppetUtils
