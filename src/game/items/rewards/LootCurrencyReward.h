#pragma once

#include "game/items/rewards/LootValueReward.h"

class GameEventManager;
class GameSounds;

/// A reward in one of the player's currencies. The kinds differ only in data (what they are called, how they look,
/// sound and fly, and what they report) and in the counter and the event that they feed.
class LootCurrencyReward : public LootValueReward {
public:
    struct Look {
        const char* nameText;
        const char* iconTemplate;
        const char* rewardletTemplate;
        SceneObject* (*flyTarget)();
        Ptr<Sound> GameSounds::*sound;
        DeltaDnaVirtualResourceName currency;
    };

    void SetEarnEventParameters(AnalyticsEvent* event) const override;
    void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const override;

    OptionalText GetName() const override { return TextWithAmount(look.nameText); }
    OptionalText GetNameWithoutCount() const override { return TextWithoutAmount(look.nameText); }
    SceneObject* CreateIcon(SceneObject* container) override;
    SceneObject* CreateRewardletIcon(SceneObject* container) override;
    SceneObject* GetRewardletTarget() const override;
    Sound* GetRewardletAudioClip() const override;

protected:
    /// The look outlives every reward.
    LootCurrencyReward(int amount, int valuePerRewardlet, const Look& look);

    virtual void NotifyEarned(GameEventManager& events) const = 0;

private:
    const Look& look;
};
