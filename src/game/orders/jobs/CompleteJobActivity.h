#pragma once

#include <functional>

#include "game/actors/actions/InstantActions.h"
#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"

/// A served order, whose rewards stay pending until they have been handed over.
struct JobHandOver {
    /// Both halves of what the scene would do, for when there is none.
    void PayOutAtOnce(SceneObject* source) const;
    /// Null for a classic order.
    MysteryBoxItemDescription* GetMysteryBox() const;

    LootRewards rewards;
    LootRewards bonusRewards;
    Ptr<RestaurantOrderItem> order;
    /// Where the neighbour stands, from the avatar. (0, 0) is any free cell beside it.
    GridPosition animationPositionOffset;
};

class CompleteJobActivityDescription : public ActorActivityDescription {
public:
    explicit CompleteJobActivityDescription(JobHandOver job) : job(std::move(job)) {}

    void OnActivityCancelled(GameActor& gameActor) override;

    const JobHandOver job;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// A double of the neighbour who ordered drops in on the avatar, takes the food, pays and leaves. However the scene
/// ends, everything is paid once.
class CompleteJobActivity : public ActorActivity {
public:
    static constexpr int JOB_NPC_ACTOR_ID = 1687;
    static constexpr float Y_OFFSET_EXITING_NPC = -100;
    static constexpr float CAMERA_FOCUS_SPEED = 15;
    static constexpr float CAMERA_FOCUS_MAX_TIME = 1;
    static constexpr float CAMERA_ZOOM_DISTANCE = 30;
    static constexpr float CAMERA_CENTRE_OFFSET = 2.7f;
    static constexpr float TEXT_DELAY = 2;
    static constexpr float TEXT_DURATION = 5;
    /// Where the double waits before and after the scene.
    static constexpr GridPosition outsideScreenPosition{0, -55};
    /// The cells beside the avatar that the double may take.
    static constexpr GridPosition offsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    /// Opens the box now when it is still to come.
    bool TryGrantQueuedBonusReward();

protected:
    void StartActivity() override;
    void OnBeforeActionsRemoved() override;

private:
    const JobHandOver& Job() const;
    void HideExistingNpc();
    void CreateNpc();
    void PickCells();
    void FocusCamera();
    void QueueScene();
    void QueueNpcDeparture();

    bool rewardGranted = false;
    GridPosition playerPosition;
    GridPosition npcPosition;
    CellClaim playerCell;
    CellClaim npcCell;
    Ref<GameActor> existingNpc;
    Ref<GameActor> npcGameActor;
};

/// Lets the rewards fly from the source, with any random drop that is due.
class ActorActionClaimJobRewardDescription : public InstantActionDescription {
public:
    ActorActionClaimJobRewardDescription(LootRewards rewards, SceneObject* source,
                                         std::function<void()> onClaimed = {});

protected:
    void Perform(GameActor& gameActor) override;

private:
    LootRewards rewards;
    Ref<SceneObject> source;
    std::function<void()> onClaimed;
};

/// Opens the bonus order's box.
class ActorActionClaimJobBonusRewardDescription : public InstantActionDescription {
public:
    ActorActionClaimJobBonusRewardDescription(LootRewards bonusRewards, MysteryBoxItemDescription* box);

protected:
    void Perform(GameActor& gameActor) override;

private:
    LootRewards bonusRewards;
    Ptr<MysteryBoxItemDescription> box;
};
