#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class ItemComponentDescription;
class SceneObject;

namespace MovieStudio {
class Building;
}

namespace MovieStudio::Shared {

/// How the staging tool treats an object that it made itself: never saved with the staged scene, and perhaps closed to
/// the author's handles or left out of the lists he picks from.
class EditorFlags : public Component {
public:
    bool notSaved = true;
    bool notEditable = true;
    bool hidden = false;
};

namespace MovieStudioUtils {

/// Only an editor edits; the game never does.
inline bool isEditing() {
    return false;
}
inline void ForceDirtyScene(SceneObject*) {}

/// At the end of the frame.
void SafeDestroy(SceneObject* object);
/// At once; an object that is already gone only leaves a warning.
void SafeDestroyImmediate(SceneObject* object);
/// Marks the object and everything below it as never saved; the children stay in the lists.
void DisableGameObject(SceneObject* object, bool editable, bool hidden);
/// The first object with that tag at or below the root, depth first.
SceneObject* FindTagged(const SceneObject& root, std::string_view tag);

/// Gives the placeholder the poses that its building's kinds can show.
void AttachCustomizers(Building& placeholder);
void AttachCustomizer(SceneObject& object, const ItemComponentDescription& componentDescription);

}  // namespace MovieStudioUtils

}  // namespace MovieStudio::Shared
