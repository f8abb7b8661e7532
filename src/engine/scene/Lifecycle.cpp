/*
 * Keeps the tree's links and active flags, and runs component hooks as those flags change. Refresh
 * settles the flags, runs the hooks for creating, enabling and disabling at once, and queues
 * components in toStart. RunStarts empties that queue and fills the per-frame lists that
 * RunFixedStep, RunFrame and RunLateFrame walk. Destruction goes in stages: Doom notes what is to
 * go, DestroyDoomed runs the closing hooks and marks it dead, and Bury cuts the links. RunStarts
 * and Bury change the per-frame lists, so no hook run from those walks may call them.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Shield.h"

namespace {

void RunHook(Component& component, std::string_view name, void (Component::*hook)()) {
    Shielded(name, component.Object(), [&] { (component.*hook)(); });
}

bool HasPerFrameHook(const ComponentClass& componentClass) {
    return componentClass.hasFixedStep || componentClass.hasFrame || componentClass.hasLateFrame;
}

}  // namespace

Lifecycle& Lifecycle::Instance() {
    return PerRun<Lifecycle>();
}

std::vector<Ptr<SceneObject>>& Lifecycle::SiblingsOf(const SceneObject& object) {
    return object.parent ? object.parent->children : roots;
}

void Lifecycle::Adopt(SceneObject& parent, SceneObject& child) {
    child.parent = &parent;
    parent.children.emplace_back(&child);
}

void Lifecycle::SetActiveSilently(SceneObject& object, bool active) {
    if (object.activeSelf == active) {
        return;
    }
    object.activeSelf = active;
    Lifecycle& lifecycle = Instance();
    if (lifecycle.Holds(object)) {
        ++lifecycle.sceneRevision;
    }
}

bool Lifecycle::Holds(const SceneObject& object) const {
    const SceneObject* root = &object;
    while (root->parent) {
        root = root->parent;
    }
    return std::find(roots.begin(), roots.end(), root) != roots.end();
}

// The parent is set first because SiblingsOf reads it to choose the list. Active flags wait for a
// Refresh.
void Lifecycle::Link(SceneObject& object, SceneObject* parent) {
    object.parent = parent;
    SiblingsOf(object).emplace_back(&object);
    object.InvalidateWorld();
    NoteTreeChange();
}

// Leaves object.parent as it was, which Reorder relies on to find the same list again.
void Lifecycle::Unlink(SceneObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto place = std::find(siblings.rbegin(), siblings.rend(), &object);
    if (place != siblings.rend()) {
        siblings.erase(std::prev(place.base()));
    }
    NoteTreeChange();
}

// The index counts places after the object is taken out: moving A to 1 in A, B, C gives B, A, C,
// and 9 puts it last.
void Lifecycle::Reorder(SceneObject& object, int index) {
    Unlink(object);
    auto& siblings = SiblingsOf(object);
    siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), &object);
}

void Lifecycle::Refresh(std::span<SceneObject* const> objects) {
    // Every flag is right before any hook looks at one.
    std::vector<Component*> affected;
    for (SceneObject* object : objects) {
        UpdateFlags(*object, affected);
    }
    NoteTreeChange();
    for (Component* component : affected) {
        Refresh(*component);
    }
}

// Works from the top down, as a child's flag needs its parent's new one. A flag that stays the
// same ends the descent, since nothing below can change through it. A parent's components are
// gathered, and so get their hooks, before its children's.
void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf && !object.dying && (!object.parent || object.parent->activeInScene);
    if (active == object.activeInScene) {
        return;
    }
    object.activeInScene = active;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children) {
        UpdateFlags(*child, affected);
    }
}

bool Lifecycle::IsDoomed(const SceneObject& object) const {
    return !doomedObjects.empty() && (object.doomed || (object.parent && IsDoomed(*object.parent)));
}

// Each flag is set before its hook runs, so a hook that leads back here does not set off the same
// one twice.
void Lifecycle::Refresh(Component& component) {
    Component::Life& life = component.life;
    const SceneObject& object = *component.Object();
    if (!life.created && object.activeInScene && !life.dying && !IsDoomed(object)) {
        life.created = true;
        RunHook(component, "OnCreated", &Component::OnCreated);
    }

    // Worked out after OnCreated, which may have disabled or destroyed the component.
    const bool shouldRun = life.created && life.enabled && object.activeInScene && !life.dying;
    if (shouldRun && !life.running) {
        life.running = true;
        if (!life.started || HasPerFrameHook(component.Class())) {
            toStart.emplace_back(&component);
        }
        RunHook(component, "OnEnabled", &Component::OnEnabled);
    } else if (!shouldRun && life.running) {
        life.running = false;
        // Only a listed component calls for a sweep; until then it stays in its lists and RunEach
        // skips it.
        listsHoldStopped |= life.listed;
        RunHook(component, "OnDisabled", &Component::OnDisabled);
    }

    // Disabling just the component leaves its tasks running.
    if (!object.activeInScene || life.dying) {
        component.StopAllTasks();
    }
}

// Takes the queue in batches, since OnStarted may add more, which then start in this same call. A
// component disabled before its turn is passed over; Refresh queues it again once it is enabled.
void Lifecycle::RunStarts() {
    DropStoppedFromLists();
    while (!toStart.empty()) {
        for (Component* component : std::exchange(toStart, {})) {
            Component::Life& life = component->life;
            if (life.running && !life.started) {
                life.started = true;
                RunHook(*component, "OnStarted", &Component::OnStarted);
            }
            // Asked again, as OnStarted may have stopped it. One stopped and restarted before the
            // sweep is still listed and must not go in twice.
            if (life.running && !life.listed && HasPerFrameHook(component->Class())) {
                List(*component);
            }
        }
    }
}

// Keeps each list in order of creation, however late a component is enabled: number 5 goes between
// 3 and 7.
void Lifecycle::List(Component& component) {
    const auto insertInto = [&](Components& list) {
        const auto isEarlier = [](std::uint64_t order, const Ptr<Component>& listed) {
            return order < listed->life.creationOrder;
        };
        list.emplace(std::upper_bound(list.begin(), list.end(), component.life.creationOrder, isEarlier), &component);
    };
    component.life.listed = true;
    if (component.Class().hasFixedStep) {
        insertInto(fixedSteps);
    }
    if (component.Class().hasFrame) {
        insertInto(frames);
    }
    if (component.Class().hasLateFrame) {
        insertInto(lateFrames);
    }
}

void Lifecycle::DropStoppedFromLists() {
    if (!std::exchange(listsHoldStopped, false)) {
        return;
    }
    for (Components* list : {&fixedSteps, &frames, &lateFrames}) {
        std::erase_if(*list, [](const Ptr<Component>& component) {
            component->life.listed = component->life.running;
            return !component->life.running;
        });
    }
}

void Lifecycle::RunEach(const Components& list, std::string_view hookName, void (Component::*hook)()) {
    for (Component* component : list) {
        if (component->life.running) {
            RunHook(*component, hookName, hook);
        }
    }
}

void Lifecycle::RunFixedStep() {
    RunEach(fixedSteps, "OnFixedStep", &Component::OnFixedStep);
}

void Lifecycle::RunFrame() {
    RunEach(frames, "OnFrame", &Component::OnFrame);
}

void Lifecycle::RunLateFrame() {
    RunEach(lateFrames, "OnLateFrame", &Component::OnLateFrame);
}

void Lifecycle::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
    // The search gives tree order, hence the sort. The list is fixed before the first hook, so
    // each component is checked again at its turn.
    std::vector<Component*> all = FindAllInScene<Component>();
    std::sort(all.begin(), all.end(),
              [](const Component* a, const Component* b) { return a->life.creationOrder < b->life.creationOrder; });
    for (Component* component : all) {
        if (component->life.created && component->IsAlive()) {
            Shielded(hookName, component->Object(), [&] { hook(*component); });
        }
    }
}

void Lifecycle::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) {
        doomedObjects.emplace_back(&object);
    }
}

void Lifecycle::Doom(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Lifecycle::DoomAfter(SceneObject& object, float seconds) {
    doomedLater.emplace_back(Frame::PreciseTime() + seconds, &object);
}

void Lifecycle::DestroyDoomed() {
    // Dooming runs no hook, so doomedLater cannot change during the sweep. An entry made at 10 for
    // 2.5 seconds falls due in the first call at 12.5 or later; one whose object is gone or
    // already doomed is dropped early.
    std::erase_if(doomedLater, [&](const auto& entry) {
        const auto& [time, object] = entry;
        if (object && time <= Frame::PreciseTime()) {
            Doom(*object);
        }
        return !object || object->doomed;
    });
    // Hooks may doom more, so this goes on until a round adds nothing.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            DestroyNow(component);
        }
        for (SceneObject* object : std::exchange(doomedObjects, {})) {
            DestroyNow(object);
        }
    }
}

// With dying set, Refresh stops the component, so OnDisabled comes before OnDestroyed. One that
// never had OnCreated gets neither.
void Lifecycle::End(Component& component) {
    if (std::exchange(component.life.dying, true)) {
        return;
    }
    Refresh(component);
    if (component.life.created) {
        RunHook(component, "OnDestroyed", &Component::OnDestroyed);
    }
}

// Hooks run while the component is still in its object's list. The erase comes last, as it may let
// go of the final Ptr.
void Lifecycle::Destroy(Component& component) {
    if (component.life.dying) {
        return;
    }
    End(component);
    NoteComponentChange();
    component.MarkDestroyed();
    component.life.remains = component.Object();
    std::erase(component.Object()->components, &component);
}

void Lifecycle::Destroy(SceneObject& object) {
    if (object.dying) {
        return;
    }
    DestroyTree(object);
    Unlink(object);
    MarkDead(object);
}

// The flags go first, so that hooks find the object inactive and SetParent refuses to move it.
// Both lists are walked as copies because hooks may change them; a child moved elsewhere meanwhile
// is spared.
void Lifecycle::DestroyTree(SceneObject& object) {
    object.dying = true;
    object.activeInScene = false;
    for (Component* component : Components(object.components)) {
        End(*component);
    }
    for (SceneObject* child : object.Children()) {
        if (child->parent == &object && !child->dying) {
            DestroyTree(*child);
        }
    }
}

// Runs after the hooks and calls none. It also catches components and children that a hook added
// meanwhile.
void Lifecycle::MarkDead(SceneObject& object) {
    object.dying = true;
    object.activeInScene = false;
    object.MarkDestroyed();
    dead.emplace_back(&object);
    for (Component* component : object.components) {
        component->life.dying = true;
        component->life.running = false;
        component->MarkDestroyed();
    }
    for (SceneObject* child : object.children) {
        MarkDead(*child);
    }
}

void Lifecycle::DestroyScene(bool survivorsToo) {
    // A dying root must not count: Destroy passes over it, so a call from one of its own hooks
    // would loop for ever.
    const auto isLeaving = [&](const Ptr<SceneObject>& root) {
        return !root->dying && (survivorsToo || !root->survivesScenes);
    };
    // Again and again, since a hook may leave new roots behind.
    while (std::any_of(roots.begin(), roots.end(), isLeaving)) {
        for (const Ptr<SceneObject>& root : std::vector(roots)) {
            if (!root->parent && isLeaving(root)) {
                Destroy(*root);
            }
        }
    }
}

// The lists let go first, so that they hold no dead component. A child may outlive its parent
// through a handle elsewhere, so its plain parent pointer is cleared.
void Lifecycle::Bury() {
    DropStoppedFromLists();
    std::erase_if(toStart, [](const Ptr<Component>& component) { return !component->IsAlive(); });
    for (SceneObject* object : std::exchange(dead, {})) {
        for (Component* component : std::exchange(object->components, {})) {
            component->life.remains = object;
        }
        for (SceneObject* child : std::exchange(object->children, {})) {
            child->parent = nullptr;
        }
        object->parent = nullptr;
    }
}

void Lifecycle::Abandon() {
    for (SceneObject* root : std::exchange(roots, {})) {
        MarkDead(*root);
    }
    // MarkDead stops components without Refresh, which would have set this.
    listsHoldStopped = true;
}
