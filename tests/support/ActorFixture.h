/*
 * Runs actors on a test grid by stepping FrameLoop with a fixed frame time instead of waiting for
 * the clock. Spawned actors share one minimal record, loaded in the constructor, and the waiting
 * methods all come down to RunUntil.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "game/actors/GameActorManager.h"
#include "tests/support/GridFixture.h"

/// Lets its actor play whatever is in the list.
class FakeTriggerSource : public Component, public AnimationTriggersInterface {
public:
    const TriggerDescriptions* Triggers() const override { return &triggers; }
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const override {
        return TriggerDescription::GetMatchingTriggers(triggers, request);
    }
    bool IsTriggerValid(const TriggerDescription&) const override { return true; }

    TriggerDescriptions triggers;
};

/// A grid, the actors' manager, and a kind of person who does nothing of their own accord.
class ActorFixture : public GridFixture {
protected:
    static constexpr int kPersonId = 2999;

    ActorFixture() {
        GameData::Load(R"(<actor id="2999"><prefabName>Actors/Human</prefabName><faction>Customer</faction></actor>)");
    }

    GameActor& Spawn(GridPosition cell) {
        GameActor* actor = manager.CreateNewGameActor(kPersonId);
        actor->SetGridPosition(cell);
        return *actor;
    }

    void Step() const { FrameLoop::Step(frameSeconds); }

    void Wait(float seconds) const {
        RunUntil([] { return false; }, seconds);
    }

    /// False when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30) const {
        // The condition is tested before each step, so one that already holds costs no frame. With
        // the defaults, 30 seconds at 1/60 give about 1800 steps.
        for (int frames = static_cast<int>(seconds / frameSeconds); frames > 0 && !condition(); --frames) {
            Step();
        }
        return condition();
    }

    bool Finishes(const GameActor& actor) const {
        // An actor without an action counts as finished at once, so start the action first.
        return RunUntil([&] { return !actor.HasAction(); });
    }

    // Set before the constructor's body runs, so the manager exists before the person's record is
    // loaded.
    GameActorManager& manager = *SceneObject::Create("Actors")->Add<GameActorManager>();
    float frameSeconds = 1.0f / 60;
};
