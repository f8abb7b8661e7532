#include "game/items/kinds/PrefabItem.h"

#include "engine/scene/SceneObject.h"

BaseItemBehaviour* Item::PrefabItem::CreatePrefabItemBehaviour(SceneObject* parent) {
    SceneObject::Create("PrefabItem" + std::to_string(description->id), parent);
    // TODO(world): add a BaseItemBehaviour to that object, point it at this item and return it.
    return nullptr;
}
