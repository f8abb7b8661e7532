/*
 * Holds back the main objects of two scenes until the loader lets them go. In the loading scene
 * the main object and the localized parts are hidden on creation and shown by later calls; in the
 * main scene the object is destroyed unless the loader allows it.
 */
#include "game/foundation/shell/SceneActivators.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/LoadLevel.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"

void LoadingSceneActivator::DeclareFields(Fields& fields) {
    fields.Add("mainSceneObject", mainSceneObject);
    fields.Add("gameVersionLabel", gameVersionLabel);
    fields.Add("buildNumberLabel", buildNumberLabel);
    fields.Add("localizedLogo", localizedLogo);
    fields.Add("loadLevel", loadLevel);
}

void LoadingSceneActivator::OnCreated() {
    // Hidden here, the object waits for ActivateMainSceneObject. Null is tolerated in this method
    // only; GetMainController and ActivateMainSceneObject need the object.
    if (mainSceneObject) {
        mainSceneObject->SetActive(false);
    }
    SetLocalizedUIActive(false);
}

MainController* LoadingSceneActivator::GetMainController() const {
    return mainSceneObject->Get<MainController>();
}

void LoadingSceneActivator::ActivateMainSceneObject() {
    mainSceneObject->SetActive(true);
}

void LoadingSceneActivator::ActivateLoadLevel() {
    loadLevel->SetEnabled(true);
}

void LoadingSceneActivator::SetLocalizedUIActive(bool active) {
    for (const Ref<SceneObject>& part : {gameVersionLabel, buildNumberLabel, localizedLogo}) {
        if (part) {
            part->SetActive(active);
        }
    }
}

void MainSceneActivator::OnCreated() {
    const LoadingOptimizer* loader = LoadingOptimizer::Instance();
    // Having no loader counts as a refusal.
    if (!loader || !loader->AllowMainSceneActivation()) {
        DestroyNow(Object());
    }
}
