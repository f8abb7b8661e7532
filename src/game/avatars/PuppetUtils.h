#pragma once

#include <vector>

#include "engine/base/Handles.h"
#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"

class AvatarItemDescription;
class BodyParts;
class SceneObject;
class Template;

/// Dresses the models of people and pets. Null body parts are left alone.
namespace PuppetUtils {

using AvatarItems = std::vector<Ptr<AvatarItemDescription>>;

SceneObject* Create(const Template& puppet, SceneObject* parent);
void ApplyAvatarItems(BodyParts* bodyParts, const AvatarItems& items);
/// Puts one item on in place of those that clash with it, and brings `worn` up to date.
void ApplyAvatarItem(AvatarItemDescription* newItem, BodyParts* bodyParts, AvatarItems& worn, OutfitType outfit,
                     Gender gender);
/// From 0 to 100.
void SetBodySize(SceneObject* puppet, int size);

}  // namespace PuppetUtils
