/*
 * Models a workstation in two halves: descriptions whose values are declared as XML fields, and an
 * item that holds what changes during play. The item keeps a pool of helpers, a queue of social
 * products and the counts behind the help points. Queries are const and hand out raw pointers or
 * const references into that state, while the Try methods are the ones that may change it.
 * Wherever the answer depends on time, the caller passes it in as now, so a query and the action
 * that follows it can be judged at the same moment.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/social/workstation/SocialProduct.h"

class CostDescription;
class CostGroupDescription;
class LocalPlayer;
class SocialProduct;
class SocialProductHelpMessageNode;
class SocialProductHelperNode;
// Declared without its values, an enum class has int as its underlying type. That makes it
// complete enough for the std::optional parameter below, but the full definition must keep int or
// the two declarations conflict.
enum class VisitFriendSource;

namespace Item {
class Appointment;
}
namespace Requirements {
class RequirementGroup;
}

/// <queueSlot> of the workstation: the price of one more slot of the queue.
class SocialWorkstationQueueSlotDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null for a free slot.
    Ptr<CostGroupDescription> cost;
};

/// <socialWorkstation>: the player's social products, their helpers and the help points of help messages.
class SocialWorkstationItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    bool IsUnlocked() const;

    int helpPoints = 0;
    int initialSlots = 0;
    int maxHelpPoints = 0;
    int minSocialProductCount = 0;
    int helpCooldown = 0;
    int refreshInterval = 0;
    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<SocialWorkstationQueueSlotDescription>> queueSlots;
};

/// The helper pool, the queue of products and the help points that the player may claim.
class SocialWorkstationItem : public Item::BaseItem {
public:
    static constexpr int TUTORIAL_SOCIAL_PRODUCT_ID = 346003;

    // The parameter has the base type, so the compiler accepts any ItemDescription here. The
    // caller must pass a SocialWorkstationItemDescription, the type in which
    // socialWorkstationItemDescription() gives it back.
    explicit SocialWorkstationItem(ItemDescription* description);

    SocialWorkstationItemDescription* socialWorkstationItemDescription() const;
    int slotCount() const;
    const std::vector<Ptr<SocialProductHelperNode>>& helpersReadOnly() const { return helpers; }
    const std::vector<Ptr<SocialProductDescription>>& socialProductDescriptions() const;
    // This is a view of the live vector, not a snapshot. A loop over it must not call anything
    // that adds or removes products, since that can invalidate its iterators.
    const std::vector<Ptr<SocialProduct>>& queue() const { return socialProductsQueue; }

    std::vector<SocialProductDescription*> GetAvailableSocialProductDescriptions() const;
    std::vector<SocialProduct*> GetUncompleteSocialProducts(DateTime now) const;
    int GetUncompleteSocialProductCount(DateTime now) const;
    SocialProduct* GetActiveUncompleteSocialProduct(DateTime now) const;
    std::vector<SocialProduct*> GetSocialProductsCompleted(DateTime now) const;
    SocialProduct* GetFirstSocialProductCompleted(DateTime now) const;
    SocialProduct* GetLastSocialProductCompleted(DateTime now) const;
    SocialProduct* GetLastProductInQueue() const;
    SocialProduct* GetLastStartedSocialProduct() const;
    SocialProduct* GetSocialProductQueued(const std::string& userId, DateTime now) const;
    SocialProductHelperNode* FindHelper(const std::string& userId) const;
    bool IsQueueFull(DateTime now) const;
    bool IsQueueEmpty(DateTime now) const;
    bool IsCollectibleLimitReached() const;
    SocialWorkstationQueueSlotDescription* GetNextQueueSlotDescription() const;
    CostGroupDescription* GetNextQueueSlotCost() const;
    CostDescription* GetActiveProductSkipCost(DateTime now) const;
    bool HasHelpCooldownStarted() const;
    DateTime GetHelpCooldownCompleteTime() const;
    std::vector<SocialProductHelpMessageNode*> GetSocialProductHelpMessages() const;
    int GetAvailableHelpPoints(DateTime now) const;
    bool HasAvailableHelpPoints(DateTime now) const;

    bool TryRefreshHelpers(const std::vector<std::string>& userIds, DateTime now, bool isTutorial);
    std::vector<Ptr<SocialProductHelperNode>> SelectProductsForHelper(const std::vector<std::string>& userIds,
                                                                      bool validation);
    int PickLeastProductId() const;
    bool TryQueueSocialProduct(const std::string& userId, DateTime now, bool isNeighborhoodFriend,
                               std::optional<VisitFriendSource> friendSource);
    bool TryCompleteSocialProduct(DateTime now);
    bool TrySkipSocialProduct(DateTime now);
    // Rewards go into the caller's object and the bool reports the outcome, so check the result
    // before using lootRewards.
    bool TryCollectSocialProduct(DateTime now, LootRewards& lootRewards);
    bool TryBuyQueueSlot();
    bool TryClaimHelpPoints(DateTime now, LootRewards& rewards);
    // Returns nothing, unlike the other Try methods, so a caller can't learn from it whether the
    // count was reset.
    void TryResetDailyHelpPointsCollected(DateTime now);
    /// Starts the first uncompleted product when it has no timer yet: after a load that dropped the products ahead
    /// of it, or after a skip.
    void StartFirstUnstarted(DateTime now);

    int purchasedSlots = 0;
    int dailyHelpPointsCollected = 0;
    // The pointer is const, not the appointment: both appointments are set at construction and
    // can't be replaced, so loading has to restore their state in place.
    const Ptr<Item::Appointment> helpCooldown;
    const Ptr<Item::Appointment> refreshAppointment;

    Event<> HelpCooldownModifiedEvent;
    // Listeners receive a raw pointer, which carries no ownership. The item holds its products
    // through socialProductsQueue.
    Event<SocialProduct*> SocialProductQueuedEvent;
    Event<SocialProduct*> SocialProductSkippedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    // Being const, it can work out the claimed points for now but can't reset
    // dailyHelpPointsCollected. That change is left to non-const methods.
    int HelpPointsClaimedInWindow(DateTime now) const;

    std::vector<Ptr<SocialProductHelperNode>> helpers;
    std::vector<Ptr<SocialProduct>> socialProductsQueue;
    // Mutable so that the const accessor can fill it on demand. The optional tells a list not yet
    // built (nullopt) from one that was built and came out empty.
    mutable std::optional<std::vector<Ptr<SocialProductDescription>>> productDescriptions;
};
