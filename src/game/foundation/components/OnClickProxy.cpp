/*
 * Passes taps on by sending the target the operation of the same name, and drops them when there
 * is no target. The result pointer goes along unchanged, so the sender sees a `processed` that the
 * target sets.
 */
#include "game/foundation/components/OnClickProxy.h"

#include "engine/templates/Fields.h"

void OnClickProxy::SetTarget(SceneObject* object) {
    target = object;
}

void OnClickProxy::OnClick() {
    if (target) {
        target->Send("OnClick");
    }
}

void OnClickProxy::OnClickThrough(OnClickResult* result) {
    if (target) {
        target->Send("OnClickThrough", result);
    }
}

void OnClickProxy::DeclareFields(Fields& fields) {
    fields.Add("target", target);
    fields.Operation("OnClick", &OnClickProxy::OnClick);
    fields.Operation("OnClickThrough", &OnClickProxy::OnClickThrough);
}
