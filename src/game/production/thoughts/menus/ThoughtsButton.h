#pragma once

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class GameActor;
class Label;
class ThoughtSlotsItem;

/// The HUD's way to the thoughts menu. It shows how many thoughts are ready, and whether any is growing.
class ThoughtsButton : public Utils::SingletonBehaviour<ThoughtsButton> {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    /// False while there is no avatar.
    bool TryBind();
    void Unbind();
    void Refresh();
    Task RefreshAt(DateTime time);

    Ref<Label> countLabel;
    Ref<SceneObject> notification;
    Ref<SceneObject> activeThoughts;
    Ref<SceneObject> inactiveThoughts;

    bool started = false;
    Ref<GameActor> gameActor;
    Ptr<ThoughtSlotsItem> thoughtSlotsItem;
    TaskHandle refreshWait;
};
