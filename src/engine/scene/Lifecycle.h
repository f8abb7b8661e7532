#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Owns the scene's roots and takes objects and components through their hooks. Only the engine's core uses it.
class Lifecycle {
public:
    static Lifecycle& Instance();

    const std::vector<Ptr<SceneObject>>& Roots() const { return roots; }
    /// Changes whenever an object is linked, unlinked, re-ordered, renamed, activated or deactivated.
    std::uint64_t TreeRevision() const { return treeRevision; }
    void NoteRename() { NoteTreeChange(); }
    /// Changes with the tree, with an object of the scene shown or hidden without its hooks, and whenever a component
    /// is added, destroyed, enabled or disabled (SceneObject::SceneRevision).
    std::uint64_t SceneRevision() const { return sceneRevision; }
    void NoteComponentChange() { ++sceneRevision; }

    /// Links an object below another, or into the scene's roots, without running any hook.
    void Link(SceneObject& object, SceneObject* parent);
    void Unlink(SceneObject& object);
    void Reorder(SceneObject& object, int index);
    std::vector<Ptr<SceneObject>>& SiblingsOf(const SceneObject& object);

    /// Builds up an object that is outside the scene, where no hook runs.
    static void Adopt(SceneObject& parent, SceneObject& child);
    /// Shows or hides an object without a hook, as a copy that is placed hidden. Its flags in the scene stay as they
    /// were, but a search or a walk that passes by its own flag sees the change, and so the scene's revision moves
    /// when it lies in the scene.
    static void SetActiveSilently(SceneObject& object, bool active);
    static void KeepAcrossScenes(SceneObject& root) { root.survivesScenes = true; }

    /// Brings whole trees' hooks in line with their active flags.
    void Refresh(std::span<SceneObject* const> objects);
    void Refresh(SceneObject* object) { Refresh({&object, 1}); }
    void Refresh(Component& component);
    void Number(Component& component) { component.life.creationOrder = ++componentsMade; }

    void RunStarts();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    /// Calls a hook on every created component of an active object, enabled or not.
    void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomAfter(SceneObject& object, float seconds);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyDoomed();
    void DestroyScene(bool survivorsToo);
    /// Lets go of what was destroyed in this frame, so that it can be freed.
    void Bury();
    /// Ends everything without a hook.
    void Abandon();

private:
    using Components = std::vector<Ptr<Component>>;

    static void RunEach(const Components& list, std::string_view hookName, void (Component::*hook)());
    void NoteTreeChange() {
        ++treeRevision;
        ++sceneRevision;
    }
    /// Whether it hangs below one of the roots, or is one.
    bool Holds(const SceneObject& object) const;
    void UpdateFlags(SceneObject& object, std::vector<Component*>& affected);
    bool IsDoomed(const SceneObject& object) const;
    void List(Component& component);
    void DropStoppedFromLists();
    void End(Component& component);
    void DestroyTree(SceneObject& object);
    void MarkDead(SceneObject& object);

    std::vector<Ptr<SceneObject>> roots;
    std::uint64_t treeRevision = 1;
    std::uint64_t sceneRevision = 1;
    std::uint64_t componentsMade = 0;

    Components toStart;
    Components fixedSteps;
    Components frames;
    Components lateFrames;
    bool listsHoldStopped = false;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::pair<double, Ref<SceneObject>>> doomedLater;
    std::vector<Ptr<SceneObject>> dead;
};
