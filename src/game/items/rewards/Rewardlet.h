#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class AnalyticsEvent;
class Camera;
class ClipPlayer;
class Lootable;
class LootReward;
class Loots;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The icon of one pending reward. It pops out of what granted it, pauses, and flies to the HUD; the reward is applied
/// as it sets off. The source may be in the world or in a menu, and may be destroyed straight after the call.
class Rewardlet : public Component {
public:
    /// A reward without an icon is applied at once.
    static void CreateFromReward(LootReward* reward, SceneObject* source);
    /// Fans the icons out as a new group, with any random drop that is due. Without a source the rewards stay pending.
    static void CreateFromRewards(const LootRewards& rewards, SceneObject* source, bool randomDrop = false);
    /// Credits the loots to the local player as well, which empties them.
    static void CreateFromLoots(Loots* loots, SceneObject* source, bool randomDrop, AnalyticsEvent* earnSource);
    /// Rolls and credits the loot, for the caller to show.
    static LootRewards CreateRewardletRewards(const Lootable* lootable, AnalyticsEvent* earnSource);
    /// The next icon goes straight to the right, without delay.
    static void StartNewGroup();

    template <class T = Rewardlet>
    static T* AddTo(SceneObject* icon, SceneObject* source, SceneObject* target, LootReward* reward) {
        T* rewardlet = CreateRoot()->Add<T>();
        rewardlet->SetUp(icon, source, target, reward);
        return rewardlet;
    }

    bool IsTargetActive() const;

    void OnStarted() override;
    void OnLateFrame() override { FollowOriginator(); }

protected:
    /// Runs from the end of the slide, and ends the rewardlet.
    virtual Task CountDownToFlyIcon();
    void Launch();
    /// Ends the rewardlet where it is, and applies its reward.
    void Destroy();

    Ref<SceneObject> target;
    /// The inner object, which slides and then flies.
    Ref<SceneObject> move;
    float slideDuration = 0.5f;
    Ptr<LootReward> lootReward;
    Ref<ClipPlayer> rewardletAnimation;
    std::string rewardletAnimationClipName = "IconBounce";

private:
    static SceneObject* CreateRoot();
    void SetUp(SceneObject* icon, SceneObject* source, SceneObject* flyTarget, LootReward* reward);
    void FollowOriginator();
    void OnSlideStart();
    void OnSlideEnd();
    Task DestroyNextFrame();

    Vec3 originatorPosition;
    Ref<Camera> originatorCamera;
    Ref<Camera> uiCamera;
};
