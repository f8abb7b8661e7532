#pragma once

#include "engine/scene/Component.h"

class LoadLevel;
class MainController;

/// Holds back the parts of the scene "loading" that need the game data, until the loader calls for them.
class LoadingSceneActivator : public Component {
public:
    /// This scene's own, which is never activated when there already is one.
    MainController* GetMainController() const;

    void ActivateMainSceneObject();
    void ActivateLocalizedUI() { SetLocalizedUIActive(true); }
    void ActivateLoadLevel();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void SetLocalizedUIActive(bool active);

    Ref<SceneObject> mainSceneObject;
    Ref<SceneObject> gameVersionLabel;
    Ref<SceneObject> buildNumberLabel;
    Ref<SceneObject> localizedLogo;
    Ref<LoadLevel> loadLevel;
};

/// Destroys its object unless the scene "main" was reached through the loader.
class MainSceneActivator : public Component {
public:
    void OnCreated() override;
};

/// Marks the object with which the game begins.
class GameEntryPoint : public Component {};
