#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Which of an object's values stay as they are when it gets a new parent.
enum class Keep { Local, World };

/// Whether a search looks at objects that are not active in the scene. The object it starts from always counts.
enum class Inactive { Skip, Include };

/// A named place in the scene's tree, with a transform (left-handed, y up) and components. The scene owns it: hold a
/// Ref.
class SceneObject final : public Managed {
public:
    /// A new active object, on its parent's layer.
    static SceneObject* Create(std::string_view name, SceneObject* parent = nullptr);

    explicit SceneObject(std::string_view name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerOfTree(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    // The tree.

    SceneObject* Parent() const { return parent; }
    SceneObject* Root();
    void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
    /// True for the object itself too.
    bool IsInside(const SceneObject* ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const;
    /// A copy, so that the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The child with this name or path ("Body/Head"), active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object with this name anywhere below, depth first, active or not.
    SceneObject* FindDescendant(std::string_view wanted) const;

    /// Changes whenever any object is activated, deactivated, re-parented, re-ordered or renamed.
    static std::uint64_t TreeRevision();
    /// Changes whenever anything changes that a walk of the scene could see: the tree as above, an object shown or
    /// hidden without its hooks, or a component added, destroyed, enabled or disabled. What is found by walking the
    /// scene holds until it moves; places, sizes and fades change without it.
    static std::uint64_t SceneRevision();

    // The transform. Angles are degrees, and Euler angles read back in [0, 360).

    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vec3& value);
    const Quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quat& value);
    Vec3 LocalEuler() const;
    void SetLocalEuler(const Vec3& degrees);
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vec3& value);

    Vec3 Position() const;
    void SetPosition(const Vec3& value);
    Quat Rotation() const;
    void SetRotation(const Quat& value);
    Vec3 Euler() const;
    void SetEuler(const Vec3& degrees);
    Vec3 WorldScale() const;

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void LookAlong(const Vec3& direction, const Vec3& up = {0, 1, 0});
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(const Vec3& localPoint) const;
    Vec3 ToLocal(const Vec3& worldPoint) const;
    /// Changes whenever the world matrix does, so that what is derived from it can be kept.
    std::uint32_t TransformRevision() const;

    // Components, in the order of adding. T may be a class, a base or an interface; searches go depth first.

    template <class T>
    T* Add() {
        return static_cast<T*>(Add(ComponentClassOf<T>()));
    }
    Component* Add(const ComponentClass& componentClass);

    template <class T>
    T* Get() const {
        return static_cast<T*>(Search(SeekerFor<T>(), Reach::Self, Inactive::Include, nullptr));
    }
    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    T* GetInParents(Inactive inactive = Inactive::Include) const {
        return static_cast<T*>(Search(SeekerFor<T>(), Reach::Ancestors, inactive, nullptr));
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(Search(SeekerFor<T>(), Reach::Descendants, inactive, nullptr));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return SearchAll<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAllInParents(Inactive inactive = Inactive::Include) const {
        return SearchAll<T>(Reach::Ancestors, inactive);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return SearchAll<T>(Reach::Descendants, inactive);
    }

    /// The live lists, for walks that change nothing.
    const std::vector<Ptr<Component>>& ComponentList() const { return components; }
    const std::vector<Ptr<SceneObject>>& ChildList() const { return children; }

    /// Calls the operation of this name (Fields::Operation) on every component that declares it, disabled ones too, and
    /// says whether there was one. To let receivers change the argument, send a pointer.
    bool Send(std::string_view operation, const std::any& argument = {});
    /// Whether some component declares this operation.
    bool Receives(std::string_view operation) const;

private:
    friend class Lifecycle;

    enum class Reach { Self, Ancestors, Descendants };
    using Caster = void* (*)(Component*);

    /// What a search looks for: the cast to it, and its number among the kinds that searches remember (SearchMemo).
    struct Seeker {
        Caster cast;
        std::uint32_t kind;
    };

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static Seeker SeekerFor() {
        static const std::uint32_t kind = SearchMemo::NewKind();
        return {Cast<T>, kind};
    }
    template <class T>
    std::vector<T*> SearchAll(Reach reach, Inactive inactive) const {
        std::vector<void*> found;
        Search(SeekerFor<T>(), reach, inactive, &found);
        std::vector<T*> typed(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            typed[i] = static_cast<T*>(found[i]);
        }
        return typed;
    }
    void* Search(Seeker seeker, Reach reach, Inactive inactive, std::vector<void*>* all) const;
    void InvalidateWorld();

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = false;
    bool doomed = false;
    bool dying = false;
    bool survivesScenes = false;

    SceneObject* parent = nullptr;
    std::vector<Ptr<SceneObject>> children;
    std::vector<Ptr<Component>> components;

    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};
    mutable Mat4 worldMatrix{1};
    mutable std::uint32_t transformRevision = 0;
    mutable bool worldIsStale = true;
};

/// Destroys an object and all below it when the frame ends; until then it can be found and tests true. Null and repeats
/// are harmless.
void Destroy(SceneObject* object);
/// Destroys it in this call. Its memory still lasts until the frame ends.
void DestroyNow(SceneObject* object);
/// Destroys it after so many seconds of game time.
void DestroyAfter(SceneObject* object, float seconds);

std::vector<SceneObject*> RootObjects();

/// Every T on the active objects of the scene. It walks the whole tree.
template <class T>
std::vector<T*> FindAllInScene() {
    std::vector<T*> all;
    for (SceneObject* root : RootObjects()) {
        if (root->IsActiveInScene()) {
            const std::vector<T*> found = root->GetAllInChildren<T>();
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}
