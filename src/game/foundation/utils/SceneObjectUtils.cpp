/*
 * Creates, removes, places, shows and searches scene objects, mostly as short steps over the
 * engine that build on each other. Copies start from FindTemplate, which settles where the
 * original comes from. The layer functions all end in one translation between two cameras, and the
 * searches that return lists share the recursive CollectMatches. The waits are coroutines that go
 * on in later frames, so they hold their own copies of what they need.
 */
#include "game/foundation/utils/SceneObjectUtils.h"

#include <algorithm>
#include <limits>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/assets/SceneObjectPool.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/world/cameras/CameraUtils.h"

namespace Utils::SceneObjectUtils {
namespace {

// Projects the eight corners, boxes them in viewport space and tests that box against the unit
// square between the near and far planes. The box can be larger than the projected shape, so
// bounds just outside a corner of the screen may still count as in view.
bool IsInView(const Camera& camera, const Bounds& bounds) {
    constexpr int kCornerCount = 8;
    Bounds seen;
    for (int corner = 0; corner < kCornerCount; ++corner) {
        seen.Include(camera.WorldToViewport(bounds.Corner(corner)));
    }
    return seen.Overlaps({.min = {0, 0, camera.NearClip()}, .max = {1, 1, camera.FarClip()}});
}

// Looks at the renderers on this object alone, not at those of its children. One camera that both
// draws the object's layer and has the bounds in view is enough.
bool HasDrawnRenderer(const SceneObject* object) {
    for (const Renderer* renderer : object->GetAll<Renderer>()) {
        // A renderer that is off gets empty bounds, which the test below rejects before it asks a
        // camera.
        const Bounds bounds = renderer->IsActiveAndEnabled() ? renderer->WorldBounds() : Bounds();
        const auto shows = [&](const Camera* camera) {
            return camera->Sees(object->Layer()) && IsInView(*camera, bounds);
        };
        if (!bounds.IsEmpty() && std::ranges::any_of(Camera::All(), shows)) {
            return true;
        }
    }
    return false;
}

// Adds matches in tree order, a branch at a time. The depth counts the levels below the children:
// with 1, grandchildren are tested too, but only under a child that did not match. A negative
// depth acts like 0.
void CollectMatches(const SceneObject* object, int depth, const std::function<bool(const SceneObject*)>& matches,
                    std::vector<SceneObject*>& found) {
    for (SceneObject* child : object->ChildList()) {
        if (matches(child)) {
            found.push_back(child);
        } else if (depth > 0) {
            CollectMatches(child, depth - 1, matches, found);
        }
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle by the time the date is reached.
Task CallWhenReached(std::function<void()> action, DateTime endDate) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(endDate);
    action();
}

}  // namespace

SceneObject* InstantiateSceneObject(const Template& source, SceneObject* parent) {
    SceneObject* original = FindTemplate(source);
    return original ? Instantiate(original, parent) : nullptr;
}

// A path wins over a directly given object; Source() is used only when the path is empty.
SceneObject* FindTemplate(const Template& source) {
    return source.Path().empty() ? source.Source() : SceneObjectDatabase::Instance()->GetSceneObject(source.Path());
}

SceneObject* CreateSceneObject(std::string_view name, SceneObject* parent) {
    return SceneObject::Create(name, parent);
}

void SceneObjectPoolAwareDestroy(SceneObject* object) {
    const auto* element = object->Get<SceneObjectPoolElement>();
    // An element whose sceneObjectPool is not set counts as unpooled, so its object is destroyed.
    if (element && element->sceneObjectPool) {
        element->sceneObjectPool->ReturnSceneObject(object);
    } else {
        Destroy(object);
    }
}

void DestroyAllChildren(SceneObject* object) {
    for (SceneObject* child : object->Children()) {
        Destroy(child);
    }
}

void DestroyAllChildrenImmediate(SceneObject* object) {
    for (SceneObject* child : object->Children()) {
        DestroyNow(child);
    }
}

void DeactivateAndDestroyAllChildren(SceneObject* object) {
    // Destruction waits for the end of the frame, so the children are switched off first;
    // otherwise they would stay active until then.
    SetChildrenActive(object, false);
    DestroyAllChildren(object);
}

// Keeping the local values lets the object move along with its new parent's frame; keeping the
// world values leaves it where it is and changes the local ones instead.
void AttachSceneObjectToParent(SceneObject* object, SceneObject* parent, bool retainLocalValues) {
    object->SetParent(parent, retainLocalValues ? Keep::Local : Keep::World);
}

void AssignTransform(SceneObject* destination, const SceneObject* source, bool reparent) {
    // The parent is set before the local values, so that whatever the change of parent does to
    // them is overwritten. Without it, equal local values under different parents can still mean
    // different places in the world.
    if (reparent) {
        destination->SetParent(source->Parent());
    }
    destination->SetLocalPosition(source->LocalPosition());
    destination->SetLocalRotation(source->LocalRotation());
    destination->SetLocalScale(source->LocalScale());
}

void ResetTransform(SceneObject* object) {
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(glm::identity<Quat>());
    object->SetLocalScale(Vec3(1));
}

void PositionInGrid(const std::vector<SceneObject*>& objects, Vec3 center, float spacingX, float spacingY,
                    float spacingZ) {
    const Vec3 spacing(spacingX, spacingY, spacingZ);
    // Centres the row: three objects get the steps -1, 0 and 1, two get -0.5 and 0.5. Each step
    // applies to all three axes at once, so spacing on more than one axis gives a diagonal line,
    // not rows and columns.
    float steps = (1 - static_cast<float>(objects.size())) / 2;
    for (SceneObject* object : objects) {
        object->SetLocalPosition(center + spacing * steps++);
    }
}

std::vector<Vec3> GetPositionVectors(const std::vector<SceneObject*>& objects) {
    std::vector<Vec3> positions(objects.size());
    std::ranges::transform(objects, positions.begin(), &SceneObject::Position);
    return positions;
}

std::vector<Vec3> GetPositionVectors(const std::vector<Component*>& components) {
    std::vector<Vec3> positions(components.size());
    std::ranges::transform(components, positions.begin(), &SceneObject::Position, &Component::Object);
    return positions;
}

Vec3 GetPositionOnLayer(const SceneObject* object, int toLayer) {
    return GetPositionOnLayer(object->Position(), object->Layer(), toLayer);
}

Vec3 GetPositionOnLayer(Vec3 position, int fromLayer, int toLayer) {
    if (fromLayer == toLayer) {
        return position;
    }
    return TranslatePositionFromCameraToCamera(position, CameraUtils::GetCameraForLayer(fromLayer),
                                               CameraUtils::GetCameraForLayer(toLayer));
}

// The viewport point links the two cameras: it is where the first one shows the position, and the
// second turns it back into a world point. With a camera missing, the position comes back
// unchanged.
Vec3 TranslatePositionFromCameraToCamera(Vec3 position, const Camera* fromCamera, const Camera* toCamera) {
    if (fromCamera == toCamera || !fromCamera || !toCamera) {
        return position;
    }
    return toCamera->ViewportToWorld(fromCamera->WorldToViewport(position));
}

void SetLayerRecursively(SceneObject* object, int layer) {
    object->SetLayerOfTree(layer);
}

// A Renderer on the object itself settles the answer, even if that one is off and a child is
// drawn. Otherwise only direct children are asked, not grandchildren.
bool IsVisible(const SceneObject* object) {
    return object->Get<Renderer>() ? HasDrawnRenderer(object)
                                   : std::ranges::any_of(object->Children(), HasDrawnRenderer);
}

// Renderers on inactive objects are not reached, so they keep their setting and show it once their
// object becomes active.
void SetVisible(SceneObject* object, bool visible) {
    for (Renderer* renderer : object->GetAllInChildren<Renderer>()) {
        renderer->SetEnabled(visible);
    }
}

void SetCollidersEnable(SceneObject* object, bool enabled) {
    for (BoxCollider* collider : object->GetAllInChildren<BoxCollider>()) {
        collider->SetEnabled(enabled);
    }
}

// Affects direct children only. A child whose name is in the skip list keeps its present state; it
// is not set to the opposite one.
void SetChildrenActive(SceneObject* object, bool state, const std::vector<std::string>& skipNames) {
    for (SceneObject* child : object->Children()) {
        if (std::ranges::find(skipNames, child->Name()) == skipNames.end()) {
            child->SetActive(state);
        }
    }
}

void Bounce(SceneObject* object) {
    constexpr float kSeconds = 1;
    // Running tweens are finished before the scale is read. A second bounce halfway through the
    // first would otherwise take the shrunken size as its resting size, and the object would end
    // up smaller after each call.
    Tweens::CompleteAll(object);
    const Vec3 scale = object->LocalScale();
    Tweens::Scale(object, scale / 2.0f, scale, kSeconds).With(Ease::OutElastic);
}

Task WaitForAnimationsToFinish(Ref<SceneObject> object) {
    const std::vector<ClipPlayer*> found = object->GetAllInChildren<ClipPlayer>();
    // The players are gathered once, so one added during the wait is not waited for. They are held
    // as Ref, and the null test in the loop counts a player that is gone as finished.
    const std::vector<Ref<ClipPlayer>> players(found.begin(), found.end());
    while (std::ranges::any_of(players, [](const ClipPlayer* player) { return player && player->IsPlaying(); })) {
        co_await NextFrame();
    }
}

TaskHandle WaitAndCallFunction(Component* behaviour, std::function<void()> action, DateTime endDate) {
    return behaviour->StartTask(CallWhenReached(std::move(action), endDate));
}

// A direct child beats any deeper match. Below that the search goes branch by branch, so a match
// deep under the first child beats a nearer one under the second. The starting object is not
// compared.
SceneObject* FindChildWithName(const SceneObject* object, std::string_view name) {
    for (SceneObject* child : object->ChildList()) {
        if (child->Name() == name) {
            return child;
        }
    }
    for (const SceneObject* child : object->ChildList()) {
        if (SceneObject* found = FindChildWithName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> FindChildrenWithName(const SceneObject* object, std::string_view name, int depth) {
    const auto hasName = [name](const SceneObject* child) { return child->Name() == name; };
    std::vector<SceneObject*> found;
    CollectMatches(object, depth, hasName, found);
    return found;
}

std::vector<SceneObject*> FindChildrenWithTag(const SceneObject* object, std::string_view tag) {
    const auto hasTag = [tag](const SceneObject* child) { return child->Tag() == tag; };
    std::vector<SceneObject*> found;
    // The largest int stands for no depth limit, so the search ends only at matches and at objects
    // without children.
    CollectMatches(object, std::numeric_limits<int>::max(), hasTag, found);
    return found;
}

}  // namespace Utils::SceneObjectUtils
