#pragma once

#include <string_view>

#include <vector>
#include "engine/base/Math.h"

#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/ground/GameMode.h"

class BoostAgentBehaviour;
class BoostTarget;
class Building;

namespace Item {
class BuildingItem;
}

/// The mode in which the player picks the building that an agent's boost will act on. Each target wears an arrow until
/// its dish is nearly done; one tap on a marked building sends the agent there, and the mode ends with the use.
/// Leaving it any other way gives the boost back.
class BoostMode : public GameMode {
public:
    static constexpr std::string_view ARROW_TEMPLATE = "Effects/perk_arrow";
    static constexpr std::string_view HUD_GROUP = "BoostMode";
    /// A building whose dish is this close to done, in seconds, shows no arrow.
    static constexpr float MIN_PRODUCTION_TIME = 10.0f;

    /// By the agent, right after the mode has started.
    void Initialize(BoostAgentBehaviour* boostAgent);
    /// By the agent's use activity, once the boost has been tried.
    void RequestExit(bool result);
    void OnUsedBoost(bool result) { RequestExit(result); }

    /// The marked building's arrow, or null.
    SceneObject* FindArrow(const Building* building) const;
    BoostAgentBehaviour* Agent() const { return agent; }
    bool HasChosen() const { return chosen; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnExitMode() override;

private:
    void OnPress(bool down);
    void OnDrag();
    void OnClick();
    void CreateArrow(Building* building);
    void OnProductionStarted(Item::BuildingItem* item);
    Task HideArrowBeforeProductionEnds(Ref<Building> building, float secondsLeft);
    void Choose(Building* building);
    void AttachTarget(Building* building);
    void SetArrowShown(const Building* building, bool shown);

    struct Indicator {
        Ref<Building> building;
        Ref<SceneObject> arrow;
    };

    Indicator* FindIndicator(const Building* building);
    const Indicator* FindIndicator(const Building* building) const;

    bool dragged = false;
    /// One arrow for each building, in the order of the agent's targets.
    std::vector<Indicator> indicators;
    Ref<BoostAgentBehaviour> agent;
    Ref<BoostTarget> activeTarget;
    bool chosen = false;
    bool usedBoost = false;
};

/// The HUD's way out of the boost mode. It shows while the player is still choosing.
class BoostCancelButton : public Utils::SingletonBehaviour<BoostCancelButton> {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void OnClick();
    void Refresh();

private:
    void OnModeStarted(GameMode* /*mode*/) { Refresh(); }

    Ref<SceneObject> button;
};
