/*
 * Keeps track of where icons can fly to. FlyconTargets enter themselves under their label when
 * they start and leave when destroyed, and the manager looks them up by that label.
 */
#include "game/ui/flying/FlyTargets.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void FlyIconTarget::NotifyRewardletStart(const SceneObject* target) {
    // A null target, or one without a listener, is passed over.
    if (FlyIconTarget* listener = target ? target->Get<FlyIconTarget>() : nullptr) {
        listener->OnRewardletStart();
    }
}

void FlyconTarget::DeclareFields(Fields& fields) {
    fields.Add("label", label);
}

void FlyconTarget::OnStarted() {
    if (FlyconManager* manager = FlyconManager::Instance()) {
        manager->RegisterTarget(*this);
    }
}

void FlyconTarget::OnDestroyed() {
    if (FlyconManager* manager = FlyconManager::Instance()) {
        manager->RemoveTarget(*this);
    }
}

void FlyconManager::RegisterTarget(const FlyconTarget& target) {
    // The label is the key for removal too, so it has to stay the same while registered.
    targets[target.TargetLabel()] = target.Object();
}

void FlyconManager::RemoveTarget(const FlyconTarget& target) {
    targets.erase(target.TargetLabel());
}

SceneObject* FlyconManager::GetTarget(std::string_view label) const {
    // The map's transparent comparison allows a search by view without building a string.
    const auto found = targets.find(label);
    return found == targets.end() ? nullptr : found->second.Get();
}
