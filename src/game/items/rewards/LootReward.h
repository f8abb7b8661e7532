#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Text.h"
#include "game/server/saves/Savable.h"

class AnalyticsEvent;
class LocalPlayer;
class LootContext;
class LootReward;
class LootRewardNode;
class SceneObject;
class Sound;

using LootRewards = std::vector<Ptr<LootReward>>;

/// One thing granted to the player. Rewards are handed on by handle, so they come from Make.
class LootReward : public Managed, public Savable, public JsonSavable {
public:
    /// The binary form, behind a type id. A kind without an id writes 0, and reading that throws.
    static void WriteReward(LootReward& reward, BinaryWriter& writer);
    static Ptr<LootReward> ReadReward(BinaryReader& reader);
    /// Null for no reward and for a kind without a record.
    static Ptr<LootRewardNode> WriteReward(LootReward* reward);
    /// Null for no record and for a kind that is only ever written.
    static Ptr<LootReward> ReadReward(const LootRewardNode* node);

    // Granting. The event may be null.

    virtual bool IsValid(LocalPlayer& /*player*/) const { return true; }
    virtual bool IsValid(LootContext& context) const;
    virtual void AddToPlayer(LocalPlayer& player) = 0;
    virtual void AddToPlayer(LootContext& context);
    /// Adds the reward to what the event reports as received.
    virtual void SetEarnEventParameters(AnalyticsEvent* event) const = 0;
    /// The same, and tells the game.
    virtual void NotifyEarnEvent(LocalPlayer& player, AnalyticsEvent* event) const = 0;

    // Showing.

    /// With the amount. None for a kind that shows no label.
    virtual OptionalText GetName() const = 0;
    virtual OptionalText GetNameWithoutCount() const { return GetName(); }
    virtual int GetCount() const { return 1; }
    virtual SceneObject* CreateIcon(SceneObject* container) = 0;

    // Flying to the HUD.

    /// One piece for each icon.
    virtual LootRewards CreateRewardletLootRewards() { return {this}; }
    virtual SceneObject* CreateRewardletIcon(SceneObject* container) { return CreateIcon(container); }
    virtual SceneObject* GetRewardletTarget() const = 0;
    virtual std::string GetFlyconTargetLabel() const { return "other"; }
    virtual Sound* GetRewardletAudioClip() const { return nullptr; }
    /// The seconds that the icon waits before it sets off.
    virtual float GetSlideDelay() const;

    // Combining.

    /// Whether the other is the same kind of reward, amounts aside.
    virtual bool RewardTypeEquals(const LootReward* other) const;
    /// Both say whether they could.
    virtual bool MergeFrom(const LootReward& /*other*/) { return false; }
    virtual bool Multiply(int /*factor*/) { return false; }
    /// Lets the first of the list that can absorb this reward do so, or else appends it.
    void MergeToList(LootRewards& to);
    /// A copy of what the reward's record carries.
    virtual Ptr<LootReward> Clone() const = 0;

    // As it stands, a reward saves a bare header and no record.

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& /*record*/) override {}
};
