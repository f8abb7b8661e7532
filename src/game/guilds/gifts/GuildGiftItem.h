#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/Appointment.h"
#include "game/items/BaseItem.h"

class FriendNode;
class GuildGiftHelpMessageNode;
class GuildGiftItemDescription;
class GuildGiftableDescription;
class IngredientItemDescription;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The player's own club gift request: the ingredient asked for, the units of it already claimed, its open window
/// and the cooldown until the next request. What members gave arrives as the owner's messages.
///  - A request asks for its ingredient's request quantity; the last message that a claim counts may overshoot it,
///    yet no more than the quantity is ever claimed.
///  - A new request needs nothing left to claim, the cooldown over, and the window over or the request complete.
class GuildGiftItem : public Item::BaseItem {
public:
    /// The ingredients that the club events' storage keeps.
    static constexpr int GUILD_EVENT_STORAGE_ID = 142005;

    explicit GuildGiftItem(ItemDescription* description);

    GuildGiftItemDescription* guildGiftItemDescription() const;
    IngredientItemDescription* ingredientItemDescription() const { return ingredient; }
    int ClaimedGifts() const { return claimedGifts; }
    bool AppliedToGuild() const { return appliedToGuild; }
    const Item::Appointment& ActiveAppointment() const { return *activeAppointment; }
    const Item::Appointment& CooldownAppointment() const { return *cooldownAppointment; }

    bool RequestIsActive(DateTime now) const;
    bool CooldownIsActive(DateTime now) const;
    bool RequestIsComplete() const;
    /// Seconds; 0 when done.
    float GetActiveTimeLeft(DateTime now) const;
    float GetCooldownTimeLeft(DateTime now) const;
    DateTime GetActiveCompleteTime() const;
    DateTime GetActiveStartTime() const;
    /// The ingredient's, or 0 without one.
    int GetRequestQuantity() const;

    /// The owner's messages for the requested ingredient, in the order he holds them.
    std::vector<GuildGiftHelpMessageNode*> GetHelpMessages() const;
    /// Those messages, from the first, until the claimed units and theirs reach the quantity.
    std::vector<GuildGiftHelpMessageNode*> GetHelpMessagesToClaim() const;
    int AmountToBeClaimed(std::vector<GuildGiftHelpMessageNode*>& messagesToClaim) const;
    int AmountToBeClaimed() const;
    bool CanBeClaimed() const;
    bool IsReadyToRequest(DateTime now) const;

    /// False, with nothing changed, for no ingredient or while no request may be made.
    bool TryCreateRequest(IngredientItemDescription* ingredient, DateTime now);
    /// Credits the claimable units as pending loot and journals the claim; false, with nothing changed, when there is
    /// nothing to claim or no room in the ingredient's storage.
    bool TryClaim(DateTime now, LootRewards& rewards);
    void ClearAllHelpMessages(DateTime now);
    /// Only for an ingredient of the club events' storage; the cooldown runs on.
    bool RemoveRequestOnGuildEventEnd(int guildEventId, DateTime now);
    void ApplyToGuild();
    void ResetOnJoinGuild(DateTime now);
    bool TryResetOnJoinGuildAfterApply(DateTime now);
    void Reset();

    // What the player has seen.

    /// Whether the stored count changed.
    bool TrySetSeenClaimMessageCount();
    /// 0 or 1.
    int GetUnseenClaimMessageCount() const;
    /// Whether the stored time changed.
    bool TrySetSeenGuildMemberRequestsTime(const FriendNode& friendNode, DateTime now);
    int GetUnseenGuildMemberRequestsCount(const std::vector<FriendNode*>& friendNodes, DateTime now) const;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    Ptr<IngredientItemDescription> ingredient;
    int claimedGifts = 0;
    bool appliedToGuild = false;
    Ptr<Item::Appointment> activeAppointment = Make<Item::Appointment>();
    Ptr<Item::Appointment> cooldownAppointment = Make<Item::Appointment>();
};

namespace GuildGiftUtils {
/// The ingredient's club gift rules; null when members may not ask for it.
GuildGiftableDescription* GetGiftable(const IngredientItemDescription* ingredient);
bool IsGuildEventIngredient(const IngredientItemDescription* ingredient);
}  // namespace GuildGiftUtils
