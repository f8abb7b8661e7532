#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/ui/tooltips/ToolTipHook.h"

class Label;
class LayoutGrid;
class LootReward;

// The setters look for their hook on and under the target, and give null when there is none.

/// Names a reward.
class RewardToolTip : public ToolTipBase {
public:
    void SetLootReward(LootReward* reward, bool displayCount);
    LootReward* Reward() const { return lootReward; }

private:
    Ptr<LootReward> lootReward;
};

/// Shows the name of its reward.
class RewardToolTipHook : public ToolTipHook {
public:
    static RewardToolTipHook* SetLootReward(SceneObject* target, LootReward* reward, bool displayCount);

    Event<RewardToolTip*> ToolTipCreatedEvent;

protected:
    ToolTipBase* CreateToolTip() override;
    virtual std::string_view TemplatePath() const { return "UI/ToolTips/RewardToolTip"; }

    bool displayCount = false;
    Ptr<LootReward> lootReward;
};

/// The same on the bingo board.
class BingoEventRewardToolTipHook : public RewardToolTipHook {
protected:
    std::string_view TemplatePath() const override { return "UI/ToolTips/BingoEventRewardToolTip"; }
};

/// Also enlarges the reward's icon for as long as it shows.
class MagnifiedRewardToolTip : public RewardToolTip {
public:
    void Magnify(SceneObject* container);
    void FadeOut() override;

    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

private:
    float scaleMultiplier = 1;
    Ref<SceneObject> iconContainer;
    Vec3 initialIconContainerScale{1};
    Tween scaleDown;
};

/// Shows the name of its reward, and enlarges the icon.
class MagnifiedRewardToolTipHook : public RewardToolTipHook {
public:
    static MagnifiedRewardToolTipHook* SetLootReward(SceneObject* target, SceneObject* iconContainer,
                                                     LootReward* reward, bool displayCount);

protected:
    ToolTipBase* CreateToolTip() override;
    std::string_view TemplatePath() const override { return "UI/ToolTips/MagnifiedRewardToolTip"; }

private:
    Ref<SceneObject> iconContainer;
};

/// Names a reward, and its chance to drop.
class PrizeTentRewardToolTip : public ToolTipBase {
public:
    /// The chance runs from 0 to 1.
    void SetLootReward(const LootReward& reward, bool hideDisplayCount, float chance);
};

/// Shows its reward with the chance.
class PrizeTentRewardToolTipHook : public ToolTipHook {
public:
    static PrizeTentRewardToolTipHook* SetLootReward(SceneObject* target, LootReward* reward, bool hideDisplayCount,
                                                     float chance);

protected:
    ToolTipBase* CreateToolTip() override;

private:
    bool hideDisplayCount = false;
    Ptr<LootReward> lootReward;
    float chance = 0;
};

/// A reward's icon and count, in a list.
class RewardListToolTipRewardEntry : public Component {
public:
    void SetReward(LootReward* reward);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> countLabel;
    Ref<SceneObject> iconContainer;
};

/// Shows several rewards, on a bubble that fits them.
class RewardListToolTip : public ToolTipBase {
public:
    void SetRewards(const std::vector<Ptr<LootReward>>& rewards);
    void DeclareFields(Fields& fields) override;

private:
    Template entryTemplate;
    Ref<LayoutGrid> grid;
};

/// Shows its rewards in a list.
class RewardListToolTipHook : public ToolTipHook {
public:
    /// Throws when there is no hook.
    static void SetRewards(SceneObject* target, std::vector<Ptr<LootReward>> rewards,
                           std::string_view templatePath = "UI/ToolTips/RewardListToolTip");

protected:
    ToolTipBase* CreateToolTip() override;

private:
    std::vector<Ptr<LootReward>> rewards;
    std::string templatePath;
};
