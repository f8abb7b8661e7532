#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class ClipPlayer;
class FlyIcon;
class LocalPlayer;
class LootReward;
class Template;

/// Shows off pending rewards on the anchors of an animated template, then applies them and sends their icons to the
/// HUD. UI/Rewards/FlyingPrize is such a template, with the anchor "anchor" and the clip "singleprize".
class FlyingPrize : public Component {
public:
    using Rewards = std::vector<Ptr<LootReward>>;

    /// The prize appears at `place`, and outlives it. The rewards are the local player's.
    static void CreateFlyingPrizes(SceneObject* place, const Template& prizeTemplate, LocalPlayer* player,
                                   const Rewards& rewards, const std::vector<std::string>& anchorNames,
                                   std::string_view animationName);
    /// Raised for every icon of every prize as it sets off.
    static Event<FlyIcon*>& FlyIconCreated();

    /// Anchors beyond the last reward repeat it; rewards beyond the last anchor are applied unseen.
    void AddRewardsToPlayerWithAnimation(const Rewards& rewards, const std::vector<std::string>& anchorNames,
                                         std::string_view animationName);

    Rewards pendingRewards;

private:
    LootReward* GetMappedReward(std::size_t anchorIndex) const;
    SceneObject* SetUpAnchor(std::string_view anchorName, LootReward* reward);
    ClipPlayer* ChooseAnimation(std::string_view animationName);
    Task FlyWhenStopped(Ref<ClipPlayer> animation);

    /// One for each anchor; empty where there was nothing to show.
    std::vector<Ref<SceneObject>> icons;
};
