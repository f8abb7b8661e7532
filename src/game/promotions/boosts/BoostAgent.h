#pragma once

#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/actors/ActorBehaviour.h"
#include "game/actors/player/PlayerAvatarDescription.h"

class Boost;
class BoostDescription;
class BoostItem;
class BoostTarget;
class Building;
class Label;
class Sprite;
struct OnClickResult;

namespace Item {
class BuildingItem;
}

/// <boostAgent>: the avatar carries the boost that its description names.
class BoostAgentComponentDescription : public DefaultActorComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// Keeps no state: the cooldown lives in the player's boost item.
class BoostAgentComponent : public ActorItemComponent {
public:
    using ActorItemComponent::ActorItemComponent;

    ActorBehaviour* CreateActorBehaviour(SceneObject* object) override;
    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
};

/// The badge over an agent: the boost's icon while it is ready, or for a moment what the agent has to say.
class BoostBadge : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Ref<Sprite> iconSprite;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> dialogueCooldownContainer;
    Ref<Label> dialogueCooldownLabel;
    Ref<SceneObject> dialogueNoTargetsContainer;
    Ref<Label> dialogueNoTargetsLabel;
};

/// An avatar that carries a boost. It follows the buildings that the boost may act on, shows its badge while the boost
/// is ready, and on a tap opens the boost mode, in which the player picks the building it then walks to.
///
/// It shares its avatar with the thoughts: a tap while the boost is ready is the agent's, any other goes on to them,
/// with the cooldown said over the avatar's head. On a friend's world it does nothing.
class BoostAgentBehaviour : public ActorBehaviour {
public:
    static constexpr float DIALOGUE_DURATION = 3.0f;
    static constexpr float COOLDOWN_UDPATE_RATE = 1.0f;
    static constexpr std::string_view BADGE_TEMPLATE = "UI/Boost/Badge/BoostBadge";

    /// Called for every building that is made. Says whether the boost may act on it.
    bool AddCompatibleBuilding(Building* building);
    /// Null for an avatar whose boost the game data lack.
    BoostDescription* boostDescription() const;
    /// From the use activity, at the building.
    bool UseBoost(BoostTarget* target);
    /// The avatar that carries the agent hands it each tap first.
    void OnClickThrough(OnClickResult* result);
    /// The boost mode closed without a use.
    void BoostModeCancel();
    /// The player has picked the building.
    void StartBoostActivity(Building* target);

    /// Those that the boost may be aimed at now; one may be listed twice.
    const std::vector<Ref<Building>>& availableTargets() const { return available; }
    const std::vector<Ref<Building>>& Targets() const { return targets; }
    /// Null before the agent has found its boost, and for an avatar without one.
    Boost* boost() const { return carried; }
    BoostType boostType() const { return type; }
    BoostBadge* badge() const { return boostBadge; }

    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool IsActive() const;
    /// Once, on first need: buildings may be offered before the agent starts.
    bool Initialize();
    void CreateBadge();
    bool OnSelected();
    void EnterBoostMode();
    void PickRandomTargets(int count);
    void OnProductionStarted(Item::BuildingItem* item);
    void OnProductionEnded(Item::BuildingItem* item);
    void OnBuildingDestroyed(Building* building);
    void ForgetBuilding(Building* building);

    /// The badge shows the end of the cooldown by itself.
    void ScheduleBadgeRefresh();
    void RefreshBadge();
    void ShowIcon(bool shown);
    void ShowCooldownDialogue();
    void ShowNoTargetsDialogue();
    void HideDialoguesImmediately();
    void WriteCooldown();
    Task UpdateCooldownLabel();
    Task HideDialoguesLater();
    void StopDialogueTasks();

    std::vector<Ref<Building>> targets;
    std::vector<Ref<Building>> available;
    Ptr<BoostDescription> description;
    Ref<BoostBadge> boostBadge;
    Ptr<Boost> carried;
    Ptr<BoostItem> item;
    BoostType type = BoostType::NONE;
    bool initialized = false;
    TaskHandle cooldownUpdate;
    TaskHandle dialogueHide;
    TaskHandle badgeRefresh;
};
