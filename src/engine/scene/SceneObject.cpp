/*
 * Carries out what can be done to one object in the tree: naming, moving, searching, messaging and
 * destroying it. Edits that touch links or active flags go through Lifecycle, which keeps the
 * sibling lists and runs the hooks. Transform setters change only local values and mark the
 * matrices below as stale; WorldMatrix works them out when asked, parents first. The component
 * templates in the header all end in Search, which remembers for each component class whether and
 * where a sought type lies in it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/matrix.hpp>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Shield.h"
#include "engine/templates/Fields.h"

namespace {

// An axis whose divisor is 0 keeps its value: (6, 5, 8) by (2, 0, 4) gives (3, 5, 2).
Vec3 DivideWherePossible(Vec3 value, const Vec3& divisor) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (divisor[axis] != 0) {
            value[axis] /= divisor[axis];
        }
    }
    return value;
}

// Apart from WorldMatrix, which is asked for far more often than it has to be worked out, and so without the frame for
// these matrices when it has not.
[[gnu::noinline]] void ComposeWorld(Mat4& world, const Mat4* parentWorld, const Vec3& position, const Quat& rotation,
                                    const Vec3& scale) {
    const Mat4 local = ComposeMatrix(position, rotation, scale);
    world = parentWorld ? *parentWorld * local : local;
}

// Apart from Search, so that a search that keeps nothing needs no place for what it found.
[[gnu::noinline]] void Collect(std::vector<void*>& all, void* found) {
    all.push_back(found);
}

}  // namespace

// Link comes before Refresh, which reads the parent to set activeInScene. Below an inactive parent
// the object stays inactive, and components added to it wait for their hooks.
SceneObject* SceneObject::Create(std::string_view name, SceneObject* parent) {
    const Ptr<SceneObject> object = Make<SceneObject>(name);
    object->layer = parent ? parent->layer : 0;
    Lifecycle::Instance().Link(*object, parent);
    Lifecycle::Instance().Refresh(object);
    return object;
}

SceneObject::SceneObject(std::string_view name) : name(name) {}

// Children and components may outlive the object through other handles, so they are made to forget
// it.
SceneObject::~SceneObject() {
    for (SceneObject* child : children) {
        child->parent = nullptr;
    }
    for (Component* component : components) {
        component->sceneObject = nullptr;
    }
}

void SceneObject::SetName(std::string_view value) {
    if (value != name) {
        name = value;
        Lifecycle::Instance().NoteRename();
    }
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayerOfTree(int value) {
    layer = value;
    for (SceneObject* child : children) {
        child->SetLayerOfTree(value);
    }
}

void SceneObject::SetActive(bool active) {
    if (active != activeSelf) {
        activeSelf = active;
        Lifecycle::Instance().Refresh(this);
    }
}

SceneObject* SceneObject::Root() {
    return parent ? parent->Root() : this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || dying) {
        return;
    }
    // Without this the parents would form a ring, and walks up the tree would not end.
    if (newParent && newParent->IsInside(this)) {
        throw std::logic_error(Path() + " cannot be put inside itself");
    }
    // Has to come before Unlink and Link, since the world values are read through the old parent.
    // The fields are written directly because Link marks the matrix stale. An object at world x
    // 10, put below an unturned parent at x 4 with scale 2, gets local x (10 - 4) / 2 = 3.
    if (keep == Keep::World) {
        const Vec3 position = Position();
        localPosition = newParent ? newParent->ToLocal(position) : position;
        localRotation = newParent ? glm::inverse(newParent->Rotation()) * Rotation() : Rotation();
        localScale = newParent ? DivideWherePossible(WorldScale(), newParent->WorldScale()) : WorldScale();
    }

    Lifecycle& lifecycle = Lifecycle::Instance();
    lifecycle.Unlink(*this);
    lifecycle.Link(*this, newParent);
    lifecycle.Refresh(this);
    // Comes after Refresh, so the hooks see the new flags. The object's own components are told
    // too, and each is checked at its turn because an earlier hook may have destroyed it.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) {
        if (component->life.created && !component->life.dying) {
            Shielded("OnParentChanged", this, [&] { component->OnParentChanged(); });
        }
    }
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

// Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned number and
// throws too.
SceneObject* SceneObject::Child(int index) const {
    return children.at(index);
}

std::vector<SceneObject*> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Lifecycle::Instance().SiblingsOf(*this);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!dying) {
        Lifecycle::Instance().Reorder(*this, index);
    }
}

// Takes the path one name at a time: "Body/Head" looks for Head below a child Body. If that Body
// has no Head, the next child called Body is tried.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) {
            continue;
        }
        if (SceneObject* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (SceneObject* child : children) {
        if (SceneObject* found = child->name == wanted ? child : child->FindDescendant(wanted)) {
            return found;
        }
    }
    return nullptr;
}

std::uint64_t SceneObject::TreeRevision() {
    return Lifecycle::Instance().TreeRevision();
}

std::uint64_t SceneObject::SceneRevision() {
    return Lifecycle::Instance().SceneRevision();
}

void SceneObject::InvalidateWorld() {
    // Below a stale object everything is stale already.
    if (!std::exchange(worldIsStale, true)) {
        for (SceneObject* child : children) {
            child->InvalidateWorld();
        }
    }
}

// An equal value changes nothing, which spares the walk below and keeps TransformRevision still.
void SceneObject::SetLocalPosition(const Vec3& value) {
    if (value != localPosition) {
        localPosition = value;
        InvalidateWorld();
    }
}

void SceneObject::SetLocalRotation(const Quat& value) {
    if (value != localRotation) {
        localRotation = value;
        InvalidateWorld();
    }
}

void SceneObject::SetLocalScale(const Vec3& value) {
    if (value != localScale) {
        localScale = value;
        InvalidateWorld();
    }
}

Vec3 SceneObject::LocalEuler() const {
    return ToEuler(localRotation);
}

void SceneObject::SetLocalEuler(const Vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

Vec3 SceneObject::Position() const {
    return parent ? Vec3(WorldMatrix()[3]) : localPosition;
}

void SceneObject::SetPosition(const Vec3& value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Solves parent rotation * local rotation = value for the local one.
void SceneObject::SetRotation(const Quat& value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::Euler() const {
    return ToEuler(Rotation());
}

void SceneObject::SetEuler(const Vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

// Multiplies axis by axis and leaves rotation out. Below a parent scaled (2, 1, 1), an unscaled
// child turned 90 degrees about y still gives (2, 1, 1), though the stretch lies along its own z
// axis.
Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vec3 SceneObject::Forward() const {
    return Rotation() * Axis::kForward;
}

Vec3 SceneObject::Right() const {
    return Rotation() * Axis::kRight;
}

Vec3 SceneObject::Up() const {
    return Rotation() * Axis::kUp;
}

void SceneObject::LookAlong(const Vec3& direction, const Vec3& up) {
    if (direction != Vec3(0)) {
        SetRotation(LookRotation(direction, up));
    }
}

// Turns the offset from the point, then the object itself: half a turn about y around (1, 0, 0)
// takes (3, 0, 0) to (-1, 0, 0). Normalizing keeps rounding errors from building up over many
// calls.
void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(glm::normalize(turn * Rotation()));
}

// Asking the parent first brings stale ancestors up to date too, so a fresh object has fresh
// ancestors. InvalidateWorld relies on this when it stops at a stale object.
const Mat4& SceneObject::WorldMatrix() const {
    if (worldIsStale) {
        ComposeWorld(worldMatrix, parent ? &parent->WorldMatrix() : nullptr, localPosition, localRotation, localScale);
        worldIsStale = false;
        ++transformRevision;
    }
    return worldMatrix;
}

// Brings the matrix up to date first, so that a pending change counts. Several changes between two
// reads of the matrix move the number by one. It can wrap round, so compare it for equality only.
std::uint32_t SceneObject::TransformRevision() const {
    WorldMatrix();
    return transformRevision;
}

Vec3 SceneObject::ToWorld(const Vec3& localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 SceneObject::ToLocal(const Vec3& worldPoint) const {
    // Step by step rather than by the inverse matrix, which an object scaled to nothing does not have.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Takes off the position, then the rotation, then the scale. An axis scaled to 0 is left
    // undivided.
    return DivideWherePossible(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

// Object and class are set before Refresh, which reads both. On an active object OnCreated is due
// within this call; otherwise it waits until the object becomes active.
Component* SceneObject::Add(const ComponentClass& componentClass) {
    const Ptr<Component> component = componentClass.create();
    component->sceneObject = this;
    component->life.componentClass = &componentClass;
    components.push_back(component);

    Lifecycle& lifecycle = Lifecycle::Instance();
    lifecycle.Number(*component);
    lifecycle.NoteComponentChange();
    if (activeInScene) {
        lifecycle.Refresh(*component);
    }
    return component;
}

// With a list in all, matches are gathered and the result is null, so the recursion does not stop
// early; without one, the first match returns at once.
void* SceneObject::Search(Seeker seeker, Reach reach, Inactive inactive, std::vector<void*>* all) const {
    using Answer = SearchMemo::Answer;
    for (Component* component : components) {
        SearchMemo::Entry& known = component->Class().searches->For(seeker.kind);
        if (known.answer == Answer::No) {
            continue;
        }
        char* const start = reinterpret_cast<char*>(component);
        void* found = start + known.offset;
        // The answer depends only on the component's class, so one cast for each class and kind is
        // enough. If the sought base lies 16 bytes in, 16 is kept and later searches just add it.
        if (known.answer == Answer::Unknown) {
            found = seeker.cast(component);
            known.answer = found ? Answer::Yes : Answer::No;
            known.offset = found ? static_cast<char*>(found) - start : 0;
        }
        if (found && !all) {
            return found;
        }
        if (found) {
            Collect(*all, found);
        }
    }

    if (reach == Reach::Ancestors) {
        const SceneObject* next = parent;
        // An inactive parent is passed over, but the climb goes on above it.
        while (next && inactive == Inactive::Skip && !next->activeInScene) {
            next = next->parent;
        }
        return next ? next->Search(seeker, reach, inactive, all) : nullptr;
    }
    if (reach == Reach::Descendants) {
        for (const SceneObject* child : children) {
            // Goes by the child's own flag, not activeInScene, so a search that starts inside a
            // hidden tree still finds what is shown relative to its start. A hidden child takes
            // its whole subtree out.
            const bool counts = inactive == Inactive::Include || child->activeSelf;
            if (void* found = counts ? child->Search(seeker, reach, inactive, all) : nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

bool SceneObject::Send(std::string_view operation, const std::any& argument) {
    // The components as they were when the message went out, since a receiver may add or destroy some: one that it adds
    // does not hear of it, and one that it destroys is skipped. An object has few, and the copy of so few stays off the
    // heap.
    constexpr std::size_t kFew = 16;
    std::array<Component*, kFew> few;
    std::vector<Component*> many;
    std::span<Component* const> receivers;
    if (components.size() <= kFew) {
        std::copy(components.begin(), components.end(), few.begin());
        receivers = {few.data(), components.size()};
    } else {
        many.assign(components.begin(), components.end());
        receivers = many;
    }

    bool received = false;
    for (Component* component : receivers) {
        if (component->IsAlive()) {
            // The |= does not cut short, so later receivers are called even after one has
            // answered.
            Shielded(operation, this, [&] { received |= Fields::Call(*component, operation, argument); });
        }
    }
    return received;
}

bool SceneObject::Receives(std::string_view operation) const {
    return std::any_of(components.begin(), components.end(),
                       [&](Component* component) { return Fields::Declares(*component, operation); });
}

void Destroy(SceneObject* object) {
    if (object) {
        Lifecycle::Instance().Doom(*object);
    }
}

// Hooks run before this returns, so a caller that is walking the tree must expect it to have
// changed.
void DestroyNow(SceneObject* object) {
    if (object) {
        Lifecycle::Instance().Destroy(*object);
    }
}

// With 0 seconds the object goes at the next DestroyDoomed.
void DestroyAfter(SceneObject* object, float seconds) {
    if (object) {
        Lifecycle::Instance().DoomAfter(*object, seconds);
    }
}

// A copy, so that the scene's own list may change while this one is walked.
std::vector<SceneObject*> RootObjects() {
    const auto& roots = Lifecycle::Instance().Roots();
    return {roots.begin(), roots.end()};
}
