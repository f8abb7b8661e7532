/*
 * Looks up the parts of a person's model by name and hangs item prefabs on them. The scene tree
 * holds all the state: what is attached to a part is simply its child objects. Attaching first
 * removes what was there, so that the first child is the current attachment.
 */
#include "game/avatars/HumanParts.h"

#include <algorithm>
#include <array>

#include "engine/scene/SceneObject.h"
#include "game/foundation/assets/AssetBundleDatabase.h"

namespace {

constexpr auto kPartNames = std::to_array<std::string_view>({"head", "hair", "moustache", "accessory", "glasses", "hat",
                                                             "body", "legs", "skirt", "leftHandItem", "rightHandItem",
                                                             "arms", "ankle", "feet", "leftEye", "rightEye"});

}  // namespace

SceneObject* HumanParts::GetBodyPart(std::string_view name) const {
    // The root is a bone, and those have capitals.
    if (name == "root") {
        return Object()->FindDescendant("Root");
    }
    // A name outside the list gives null even if the model has such an object. A listed name gives
    // null when the model lacks it.
    return std::ranges::count(kPartNames, name) > 0 ? Object()->FindDescendant(name) : nullptr;
}

void HumanParts::AttachToBodyPart(std::string_view bodyPartName, std::string_view itemPrefab) {
    // Removal comes before the tests below, so an empty prefab name serves to clear the part.
    TryRemoveBodyPartAttachment(bodyPartName);
    SceneObject* part = GetBodyPart(bodyPartName);
    if (!part || itemPrefab.empty()) {
        return;
    }
    if (SceneObject* item = AssetBundleDatabase::InstantiateSceneObject(itemPrefab, part)) {
        // Puts the new object and everything below it on the layer of this puppet.
        item->SetLayerOfTree(Object()->Layer());
    }
}

SceneObject* HumanParts::GetAttachment(std::string_view bodyPartName) const {
    const SceneObject* part = GetBodyPart(bodyPartName);
    // Relies on a part having no children but attachments.
    return part && part->ChildCount() > 0 ? part->Child(0) : nullptr;
}

void HumanParts::TryRemoveBodyPartAttachment(std::string_view bodyPartName) {
    if (const SceneObject* part = GetBodyPart(bodyPartName)) {
        // At once, so that what is attached next is the first child.
        for (SceneObject* attachment : part->Children()) {
            DestroyNow(attachment);
        }
    }
}
