#pragma once

#include "engine/base/Handles.h"

class SceneObject;

/// The layer of a template's object that takes its parent's.
inline constexpr int kInheritedLayer = -1;

/// A copy of a tree, outside the scene, whose inner references point at the copy. It leaves out the gallery's samples
/// (see Template.h) unless it is asked to keep them.
Ptr<SceneObject> CloneTree(const SceneObject& source, int inheritedLayer, bool keepsSamples = false);
