/*
 * Puts an item into the scene as a new object named after its description id, such as
 * PrefabItem42, whose behaviour points back to the item.
 */
#include "game/items/kinds/PrefabItem.h"

#include "engine/scene/SceneObject.h"
#include "game/world/buildings/BaseItemBehaviour.h"

BaseItemBehaviour* Item::PrefabItem::CreatePrefabItemBehaviour(SceneObject* parent) {
    SceneObject* object = SceneObject::Create("PrefabItem" + std::to_string(description->id), parent);
    auto* behaviour = object->Add<BaseItemBehaviour>();
    behaviour->baseItem = this;
    return behaviour;
}
