/*
 * Flies icons along a curved path to a target and removes them on arrival. The ways to create one
 * all end in AddTo, which only records the two ends; the path is measured in SetOff, when the
 * component starts or is enabled again. A tween then moves the icon and calls Arrive, which lets
 * the target's FlyIconTarget answer or else bounces the target. The ends are fixed at take-off, so
 * for a target in the world FlyIconToMapObject puts the icon in a container and moves that
 * container instead.
 */
#include "game/ui/flying/FlyIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/world/buildings/DestroyOnTargetInactive.h"

using namespace Utils::SceneObjectUtils;

namespace {

/// Where what comes from the world lies in its panel.
constexpr float kInFrontZ = -1;

// Finds the place's position on the UI layer, then turns it into the parent's own coordinates,
// since the icon is moved by its local position.
Vec3 OnInterface(const SceneObject& place, const SceneObject* parent) {
    const Vec3 world = GetPositionOnLayer(&place, MainController::GetUILayer());
    return parent ? parent->ToLocal(world) : world;
}

}  // namespace

FlyIcon* FlyIcon::AddTo(SceneObject* icon, SceneObject* from, SceneObject* target) {
    FlyIcon* flyIcon = icon->Add<FlyIcon>();
    flyIcon->from = from;
    flyIcon->target = target;
    return flyIcon;
}

FlyIcon* FlyIcon::Create(const Template& iconTemplate, SceneObject* from, SceneObject* target) {
    SceneObject* icon = MenuUtils::CreateFromTemplate(iconTemplate, Menus::IngameUIPanelForeground());
    return icon ? AddTo(icon, from, target) : nullptr;
}

FlyIcon* FlyIcon::CreateFromReward(LootReward* reward, SceneObject* from, SceneObject* icon) {
    return CreateFromReward(reward, from, icon, reward->GetRewardletTarget());
}

FlyIcon* FlyIcon::CreateFromReward(LootReward* reward, SceneObject* from, SceneObject* icon, SceneObject* target) {
    if (icon) {
        // An icon that already exists keeps its place on the screen while it changes parents.
        icon->SetParent(Menus::IngameUIPanelForeground(), Keep::World);
    } else {
        icon = reward->CreateRewardletIcon(Menus::IngameUIPanelForeground());
    }
    if (!icon) {
        return nullptr;
    }
    // Told only once there is an icon, so a target does not wait for one that could not be made.
    FlyIconTarget::NotifyRewardletStart(target);
    return AddTo(icon, from, target);
}

void FlyIcon::OnEnabled() {
    // Enabling before the first start is passed over, as AddTo may not have set the ends yet.
    // Later enabling begins the flight anew, because disabling killed the tween.
    if (started) {
        SetOff();
    }
}

void FlyIcon::OnStarted() {
    started = true;
    SetOff();
}

void FlyIcon::SetOff() {
    SceneObject* icon = Object();
    // Either end may have been destroyed before take-off; the icon is then removed without a
    // flight.
    if (!from || !target) {
        SceneObjectPoolAwareDestroy(icon);
        return;
    }
    if (destroyOnTargetInactive) {
        icon->GetOrAdd<DestroyOnTargetInactive>()->target = target;
    }
    // Both ends are measured before the icon is changed. FlyingPrize passes the icon itself as the
    // start, and its layer decides the z it gets.
    const Vec3 start = LocalPositionOf(*from);
    const Vec3 end = LocalPositionOf(*target);
    MenuUtils::SetUILayer(icon);
    icon->SetLocalPosition(start);

    // One axis hurries while the other dawdles, which bows the path to one side.
    const bool xDawdles = Utils::RandomUtils::RandomBool();
    const Vec3 startScale = icon->LocalScale();
    const auto show = [this, icon, start, end, startScale, xDawdles](float progress) {
        // Both curves run from 0 to 1, but halfway the slow one is at 0.25 and the fast one at
        // 0.75. From (0, 0) to (100, 100) with x dawdling, the icon is then at (25, 75).
        const float slowStart = progress * progress;
        const float fastStart = progress * (2 - progress);
        icon->SetLocalPosition({Lerp(start.x, end.x, xDawdles ? slowStart : fastStart),
                                Lerp(start.y, end.y, xDawdles ? fastStart : slowStart), start.z});
        // A scale of 1 leaves the icon's size alone. With 0.5 the factor halfway is 0.625, as the
        // size follows the fast curve.
        if (scale != 1) {
            icon->SetLocalScale(startScale * Lerp(1, scale, fastStart));
        }
    };
    // The handle is kept so that OnDisabled can kill the flight, and Arrive is not called for it.
    flight = Tweens::Number(this, "flight", 0, 1, duration, show).OnComplete(Bind(this, &FlyIcon::Arrive));

    if (auto* listener = target->Get<FlyIconTarget>()) {
        listener->OnFlyIconStart();
    }
}

void FlyIcon::Arrive() {
    SceneObjectPoolAwareDestroy(Object());
    // The target may have gone during the flight, and then nobody is told.
    if (!target) {
        return;
    }
    if (auto* listener = target->Get<FlyIconTarget>()) {
        listener->OnFlyIconComplete();
    } else {
        Bounce(target);
    }
}

Vec3 FlyIcon::LocalPositionOf(const SceneObject& place) const {
    Vec3 position = OnInterface(place, Object()->Parent());
    // A place outside the UI layer has a depth that means nothing in the panel, so it gets a fixed
    // one. Places on the layer keep theirs.
    if (place.Layer() != MainController::GetUILayer()) {
        position.z = kInFrontZ;
    }
    return position;
}

SceneObject* FlyIconToMapObject::AddTo(SceneObject* icon, SceneObject* from, SceneObject* mapObject,
                                       std::optional<float> duration, std::optional<float> scale) {
    SceneObject* container = SceneObject::Create("FlyIconContainer", Menus::IngameUIPanelForeground());
    MenuUtils::SetUILayer(container);
    icon->SetParent(container);

    // The follower starts first, so that the icon's path is measured from where the container belongs.
    auto* follower = container->Add<FlyIconToMapObject>();
    FlyIcon* flyIcon = FlyIcon::AddTo(icon, from, mapObject);
    // The flight has not started yet, so these still take effect; a value left out keeps FlyIcon's
    // default.
    flyIcon->duration = duration.value_or(flyIcon->duration);
    flyIcon->scale = scale.value_or(flyIcon->scale);
    follower->mapObject = mapObject;
    follower->flyIcon = flyIcon;
    return icon;
}

SceneObject* FlyIconToMapObject::Create(const Template& iconTemplate, SceneObject* from, SceneObject* mapObject) {
    SceneObject* icon = MenuUtils::CreateFromTemplate(iconTemplate, Menus::IngameUIPanelForeground());
    return icon ? AddTo(icon, from, mapObject) : nullptr;
}

// Moving the container carries the icon's whole path along, so its end stays on the map object. If
// that object disappears, the container stays where it is and the icon finishes its flight.
void FlyIconToMapObject::Follow() {
    // The container has no use without its icon. The parent is compared too, since an icon may
    // leave the container without being destroyed.
    if (!flyIcon || flyIcon->Object()->Parent() != Object()) {
        Destroy(Object());
    } else if (mapObject) {
        const Vec3 position = OnInterface(*mapObject, Object()->Parent());
        Object()->SetLocalPosition({position.x, position.y, kInFrontZ});
    }
}
