#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handles.h"

class Renderer;
class SceneObject;
struct Box3DInt;
struct Shader;

/// Fades the buildings that would hide what is being edited.
class GhostManager {
public:
    /// Says whether a building's object may be faded.
    using Filter = std::function<bool(const SceneObject&)>;

    static GhostManager& Instance();

    /// Does nothing unless the target, or an object above it, is tagged Container and has a box collider in it.
    void FocusOn(SceneObject* target, const Box3DInt& footprint, const Filter& filter = {});
    void Restore();

private:
    /// What a material was like before it was faded.
    struct ShaderInfo {
        Ref<Renderer> renderer;
        int materialIndex;
        const Shader* shader;
        int renderQueue;
    };

    struct Occluder {
        Ref<SceneObject> container;
        std::vector<ShaderInfo> shaderSettings;
    };

    static Occluder Fade(SceneObject& container, int gap);
    static void Unfade(const Occluder& occluder);

    std::vector<Occluder> occludersActive;
};
