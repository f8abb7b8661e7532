#pragma once

#include "game/items/rewards/LootValueReward.h"

class GameEventManager;
class GameSounds;

/// A reward in one of the player's currencies. The kinds differ only in data: what they are called, how they look,
/// sound and fly, what they report, the counter and the event that they feed, and the record they are saved as.
class LootCurrencyReward : public LootValueReward {
public:
    struct Kind {
        const char* nameText;
        const char* iconTemplate;
        const char* rewardletTemplate;
        SceneObject* (*flyTarget)();
        Ptr<Sound> GameSounds::*sound;
        DeltaDnaVirtualResourceName currency;
        void (LocalPlayer::*add)(int amount);
        void (GameEventManager::*notifyEarned)(int amount);
        Ptr<LootValueRewardNode> (*newNode)();
    };

    void AddToPlayer(LocalPlayer& player) override;
    void SetEarnEventParameters(AnalyticsEvent* event) const override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return TextWithAmount(kind.nameText); }
    OptionalText GetNameWithoutCount() const override { return TextWithoutAmount(kind.nameText); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

protected:
    /// The kind outlives every reward.
    LootCurrencyReward(int amount, int valuePerRewardlet, const Kind& kind);

    Ptr<LootValueRewardNode> WriteLootValueRewardNode() const override { return kind.newNode(); }

private:
    const Kind& kind;
};
