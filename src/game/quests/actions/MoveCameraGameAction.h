#pragma once

#include <optional>

#include "game/quests/actions/GameAction.h"

class MoveCameraGameAction;

/// <moveCamera>: takes the camera to a point on the ground. A distance of 0 or less keeps the zoom.
class MoveCameraGameActionDescription : public GameActionKindDescription<MoveCameraGameAction> {
public:
    MoveCameraGameActionDescription() = default;
    MoveCameraGameActionDescription(float x, float y, float distance, float duration, int priority)
        : GameActionKindDescription(priority), x(x), y(y), distance(distance), duration(duration) {}

    void DeclareFields(XmlFields& fields) override;

    float x = 0;
    float y = 0;
    float distance = 0;
    float duration = 0;
};

/// The base of camera moves, during which all input is locked.
class MoveCameraBaseGameAction : public GameAction {
public:
    void StartGameAction() override;

protected:
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    /// None keeps the zoom.
    virtual std::optional<float> GetDistance() const = 0;
    virtual float GetDuration() const = 0;

private:
    Task WaitForMove();
};

/// Moves as its description says.
class MoveCameraGameAction : public MoveCameraBaseGameAction {
protected:
    float GetX() const override { return Move().x; }
    float GetY() const override { return Move().y; }
    std::optional<float> GetDistance() const override;
    float GetDuration() const override { return Move().duration; }

private:
    const MoveCameraGameActionDescription& Move() const { return *GetDescription<MoveCameraGameActionDescription>(); }
};
