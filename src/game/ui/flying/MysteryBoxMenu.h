#pragma once

#include <array>
#include <vector>

#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/MenuElement.h"

class ClipPlayer;
class Label;

/// One slot of an opened box.
class MysteryBoxRewardContainer : public Component {
public:
    /// No reward leaves it empty.
    void SetReward(LootReward* reward);
    SceneObject* RewardIcon() const { return rewardIcon; }

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> countLabel;
    Ref<SceneObject> rewardIcon;
};

/// The animated box, with its slots somewhere under it. See UI/MysteryBox/Box.
class MysteryBoxAsset : public MenuElement {
public:
    // By the number of rewards.
    static constexpr std::array OPEN_ANIMATION = {"MysteryboxOpening", "MysteryboxOpening2", "MysteryboxOpening3",
                                                  "MysteryboxOpening4", "MysteryboxOpening5"};
    static constexpr std::array OPEN_IDLE_ANIMATION = {"MysteryboxReward", "MysteryboxReward2", "MysteryboxReward3",
                                                       "MysteryboxReward4", "MysteryboxReward5"};
    static constexpr const char* DISAPPEAR_ANIMATION = "MysteryBoxDisappear";

    /// Rewards beyond the last slot are not shown.
    void Open(const LootRewards& rewards);
    void Disappear();
    bool IsAnimating() const;
    /// Until the prizes are out of the box and at their full size.
    bool IsOpening() const;
    /// Null for a reward that has no slot or no icon.
    SceneObject* RewardIcon(std::size_t index) const;

    void OnCreated() override;

private:
    std::vector<Ref<MysteryBoxRewardContainer>> rewardContainers;
    Ref<ClipPlayer> animation;
};

/// The base of the menus that open a box: a tap opens it, and collecting sends its rewards to the HUD. Their templates
/// start from UI/MysteryBox/Menu.
class MysteryBoxBaseMenu : public MenuElement {
public:
    /// The tap on the box. Only the first counts.
    virtual void OnClick();
    void OnCollectClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

protected:
    /// Claims what the box holds, which makes it pending for the player.
    virtual LootRewards CreateRewards() = 0;
    /// Whether the player has collected what the box held.
    bool IsCollected() const { return state == State::Collected; }

    Ref<MysteryBoxAsset> mysteryBoxAsset;

private:
    enum class State { Closed, Open, Collected };

    Task CloseWhenBoxIsGone();

    Ref<SceneObject> collectButton;
    float flyIconScale = 0.4f;
    State state = State::Closed;
    LootRewards rewards;
};
