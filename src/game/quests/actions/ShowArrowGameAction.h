#pragma once

#include <optional>

#include "engine/widgets/Pointers.h"
#include "game/quests/actions/GameAction.h"

/// The base of actions that point an arrow, and hear every click for as long as they run.
class ArrowGameAction : public GameAction {
public:
    void OnDestroyed() override { CleanUp(); }

protected:
    void ListenForClicks();
    virtual void OnAnyClick(SceneObject* clicked) = 0;

    /// Takes the place of the arrow before it. Without a target the action is over.
    void PointAt(SceneObject* target, float rotation = 0, Vec3 offset = {});
    void RemoveArrow();
    void Finish();

private:
    void CleanUp();

    Ref<SceneObject> arrow;
    std::optional<Pointers::ClickHandler> lastOnClickDelegate;
};

class ShowArrowGameAction;

/// Points at one thing until the next click, or for ten seconds.
class ShowArrowGameActionDescription : public GameActionKindDescription<ShowArrowGameAction> {
public:
    explicit ShowArrowGameActionDescription(SceneObject* target, float rotation = 0);

    const Ref<SceneObject> target;
    const float rotation;
};

class ShowArrowGameAction : public ArrowGameAction {
public:
    static constexpr float DEFAULT_ARROW_DURATION = 10;

    void StartGameAction() override;

protected:
    void OnAnyClick(SceneObject* /*clicked*/) override { Finish(); }

private:
    Task FinishLater();
};
