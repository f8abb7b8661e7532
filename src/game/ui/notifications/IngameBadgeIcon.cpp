/*
 * Creates badges that follow objects in the world, shows or hides them together, and passes on the
 * input that they catch. The manager holds one visibility flag; each badge reads it on starting
 * and then follows the manager's event. A badge with both a collider and a target also gets the
 * proxy, which offers clicks to the target and sends what is left to the fall-through object of
 * the pointers.
 */
#include "game/ui/notifications/IngameBadgeIcon.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Pointers.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/ui/menus/Menus.h"

namespace {

// When there is no fall-through object, the message is dropped.
void SendToWorld(std::string_view message, const std::any& argument = {}) {
    if (SceneObject* ground = Pointers::FallThrough()) {
        ground->Send(message, argument);
    }
}

}  // namespace

SceneObject* IngameBadgeIconManager::CreateIngameBadgeIcon(const Template& badgeTemplate, SceneObject* followTarget,
                                                           std::string_view anchorPointName, bool destroyWithTarget) {
    SceneObject* badge = Menus::CreateIngameUI(badgeTemplate, followTarget, anchorPointName, destroyWithTarget);
    if (!badge) {
        return nullptr;
    }
    // A badge whose template already has this component keeps it, along with its declared
    // `invertVisibility`.
    badge->GetOrAdd<IngameBadgeIcon>();
    if (followTarget && badge->Get<BoxCollider>()) {
        badge->GetOrAdd<IngameBadgeIconOnClickProxy>()->SetTarget(followTarget);
    }
    return badge;
}

SceneObject* IngameBadgeIconManager::RefreshIngameBadgeIcon(const Template& badgeTemplate, SceneObject* followTarget,
                                                            std::string_view anchorPointName, bool shouldExist,
                                                            SceneObject* currentIcon) {
    if (!shouldExist) {
        Destroy(currentIcon);
        return nullptr;
    }
    // An existing badge is returned as it is, even if the template, target or anchor differ this
    // time. The caller has to store the result, since the old pointer is of no use after a
    // destroy.
    return currentIcon ? currentIcon : CreateIngameBadgeIcon(badgeTemplate, followTarget, anchorPointName);
}

void IngameBadgeIconManager::SetVisible(bool value) {
    // The flag is set before the event fires, so a listener that asks IsVisible gets the new
    // value. The event fires even when the value stays the same.
    visible = value;
    visibleChangeEvent.Fire(visible);
}

void IngameBadgeIcon::DeclareFields(Fields& fields) {
    fields.Add("invertVisibility", invertVisibility);
}

void IngameBadgeIcon::OnStarted() {
    if (IngameBadgeIconManager* manager = IngameBadgeIconManager::Instance()) {
        // The subscription lasts until destruction and not just until the badge is disabled: a
        // hidden badge has deactivated its own object, and still has to hear the event that brings
        // it back.
        manager->visibleChangeEvent.Subscribe(this, &IngameBadgeIcon::OnVisibleChangeEvent);
        // A badge made while the others are hidden has missed the event, so it catches up here.
        // Inverted, a visible of true gives true != true, and the badge is hidden.
        OnVisibleChangeEvent(manager->IsVisible());
    }
}

void IngameBadgeIcon::OnDestroyed() {
    if (IngameBadgeIconManager* manager = IngameBadgeIconManager::Instance()) {
        manager->visibleChangeEvent.Unsubscribe(this, &IngameBadgeIcon::OnVisibleChangeEvent);
    }
}

void IngameBadgeIconOnClickProxy::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &IngameBadgeIconOnClickProxy::OnClick);
    fields.Operation("OnHover", &IngameBadgeIconOnClickProxy::OnHover);
    fields.Operation("OnPress", &IngameBadgeIconOnClickProxy::OnPress);
    fields.Operation("OnDragStart", &IngameBadgeIconOnClickProxy::OnDragStart);
    fields.Operation("OnDrag", &IngameBadgeIconOnClickProxy::OnDrag);
    fields.Operation("OnDragEnd", &IngameBadgeIconOnClickProxy::OnDragEnd);
    fields.Operation("OnPointerEnter", &IngameBadgeIconOnClickProxy::OnPointerEnter);
    fields.Operation("OnPointerExit", &IngameBadgeIconOnClickProxy::OnPointerExit);
}

void IngameBadgeIconOnClickProxy::OnClick() {
    // The result lives on this stack frame, so a receiver must set `processed` before Send returns
    // and must not keep the pointer.
    OnClickResult result;
    if (target) {
        target->Send("OnClickThrough", &result);
    }
    if (!result.processed) {
        SendToWorld("OnClick");
    }
}

void IngameBadgeIconOnClickProxy::OnHover(bool over) {
    SendToWorld("OnHover", over);
}

void IngameBadgeIconOnClickProxy::OnPress(bool pressed) {
    SendToWorld("OnPress", pressed);
}

// Drags bypass the target, so the world gets the start, the moves and the end as one unbroken
// sequence.
void IngameBadgeIconOnClickProxy::OnDragStart() {
    SendToWorld("OnDragStart");
}

void IngameBadgeIconOnClickProxy::OnDrag(Vec2 delta) {
    SendToWorld("OnDrag", delta);
}

void IngameBadgeIconOnClickProxy::OnDragEnd() {
    SendToWorld("OnDragEnd");
}

void IngameBadgeIconOnClickProxy::OnPointerEnter() {
    SendToWorld("OnPointerEnter");
}

void IngameBadgeIconOnClickProxy::OnPointerExit() {
    SendToWorld("OnPointerExit");
}
