#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/tasks/Task.h"

class Component;
class Fields;
class SceneObject;

/// What searches for components by their class have found out about one class of component: for each class, base or
/// interface looked for, whether this class is one, and where in its component that part lies. The answer never
/// changes, so a search casts each class to each kind once: a cast that fails compares the classes' names letter by
/// letter, and a search tries every component on its way. Kept for the whole process, on the main thread.
class SearchMemo {
public:
    enum class Answer : std::uint8_t { Unknown, No, Yes };
    struct Entry {
        std::ptrdiff_t offset = 0;
        Answer answer = Answer::Unknown;
    };

    /// A number for a new kind of thing looked for.
    static std::uint32_t NewKind();

    Entry& For(std::uint32_t kind) {
        if (kind >= size) {
            Grow(kind);
        }
        return entries[kind];
    }

private:
    void Grow(std::uint32_t kind);

    Entry* entries = nullptr;
    std::uint32_t size = 0;
};

/// What the engine knows of a component class: how to make one, and which per-frame hooks it has. What `create` makes
/// is of exactly this class.
struct ComponentClass {
    Ptr<Component> (*create)();
    bool hasFixedStep;
    bool hasFrame;
    bool hasLateFrame;
    SearchMemo* searches;
};

/// A piece of behaviour on a scene object. What a subclass may rely on:
///  - OnCreated, then OnEnabled, run inside the call that adds, instantiates or first activates it, after a template's
///    fields are set. OnCreated also runs on a disabled component.
///  - OnStarted runs once, later, before the first per-frame hook and only while enabled.
///  - OnDisabled runs only after an OnEnabled, and OnDestroyed only after OnCreated.
///  - A hook may destroy its own object or disable its component. What it throws is logged and ends only that hook.
///  - A per-frame hook that is not overridden costs nothing.
class Component : public Managed {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object this sits on. Not yet set in the constructor.
    SceneObject* Object() const { return sceneObject; }

    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const;

    /// Shows or hides the whole object.
    void SetActive(bool active);

    /// Starts a task that ends with this component or its object's deactivation. On an inactive object it is dropped.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Lists the fields that templates set and clones copy, and the operations that are called by name. An override
    /// calls its base class's first.
    virtual void DeclareFields(Fields&) {}

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The object, or one of its ancestors, has been given another parent.
    virtual void OnParentChanged() {}

    const ComponentClass& Class() const { return *life.componentClass; }

private:
    friend class Lifecycle;
    friend class SceneObject;

    struct Life {
        const ComponentClass* componentClass = nullptr;
        std::uint64_t creationOrder = 0;
        std::vector<TaskHandle> tasks;
        /// Keeps Object() good for whoever still owns a destroyed component.
        Ptr<SceneObject> remains;
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool dying = false;
        bool listed = false;
    };

    SceneObject* sceneObject = nullptr;
    Life life;
};

template <class T>
const ComponentClass& ComponentClassOf() {
    // A hook's address has the base's type only when no class on the way overrides it.
    using Inherited = void (Component::*)();
    static constinit SearchMemo searches;
    static constexpr ComponentClass kClass = {
        .create = []() -> Ptr<Component> { return Make<T>(); },
        .hasFixedStep = !requires {requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
}
, .hasFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
  .hasLateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }, .searches = &searches,
}
;
return kClass;
}

/// Destroys one component when the frame ends; until then it can still be found. Null and repeats are harmless.
void Destroy(Component* component);
void DestroyNow(Component* component);
