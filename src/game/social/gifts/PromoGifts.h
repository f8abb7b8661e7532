#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/BaseItem.h"
#include "game/quests/actions/GameAction.h"
#include "game/social/gifts/GiftRewardMenu.h"

class Label;
class Lootable;
class TimeGroupDescription;
namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <promoGift>: a present that the game hands every player once while its requirements hold and its window is open.
class PromoGiftDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context) const;
    /// Never without times; always when no window is open now.
    bool IsExpired(DateTime now) const;

    std::string customText;
    std::string portraitPrefab;
    int actorId = 0;
    std::string animation;
    Ptr<Lootable> loot;
    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;
};

/// <promoGiftHistory>: the item that remembers which promotional gifts the player has claimed.
class PromoGiftHistoryItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

namespace Item {

class PromoGiftHistoryItem : public BaseItem {
public:
    explicit PromoGiftHistoryItem(ItemDescription* description) : BaseItem(description) {}

    /// Journals "ClaimPromoGift".
    void ClaimPromoGift(int giftId);
    bool HasBeenClaimed(int giftId) const;
    bool CanBeClaimed(const PromoGiftDescription& gift, DateTime now) const;

    /// In the order of claiming.
    std::vector<int> claimedIds;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

}  // namespace Item

/// Offers each claimable promotional gift at the start of the player's own world.
class PromoGiftManager : public Utils::SingletonBehaviour<PromoGiftManager> {
public:
    static PromoGiftManager* instance() { return Instance(); }

    void OnStarted() override;
    void CheckPromoGifts();
};

class ShowPromoGiftGameAction;

class ShowPromoGiftGameActionDescription : public GameActionKindDescription<ShowPromoGiftGameAction> {
public:
    ShowPromoGiftGameActionDescription(Item::PromoGiftHistoryItem* historyItem, PromoGiftDescription* promoGift);

    const Ptr<Item::PromoGiftHistoryItem> promoGiftHistoryItem;
    const Ptr<PromoGiftDescription> promoGift;
};

/// Completes once the menu has closed.
class ShowPromoGiftGameAction : public GameAction {
public:
    void StartGameAction() override;

private:
    Task WaitForMenu(Ref<MenuBase> menu);
};

/// A promotional gift, shown by its character with its text; accepting it journals "ClaimPromoGift".
class PromoGiftMenu : public GiftRewardMenu {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/PromoGiftMenu";
    static constexpr const char* LOCALIZATION_NEXT_BUTTON_KEY = "PromoGiftMenuNextRewardsButton";
    static constexpr const char* LOCALIZATION_ACCEPT_BUTTON_KEY = "PromoGiftMenuAcceptButton";

    static PromoGiftMenu* Create(const ShowPromoGiftGameActionDescription& action);

    void DeclareFields(Fields& fields) override;
    void Show(Item::PromoGiftHistoryItem* historyItem, PromoGiftDescription* gift);

protected:
    std::string NextButtonKey() const override { return LOCALIZATION_NEXT_BUTTON_KEY; }
    std::string AcceptButtonKey() const override { return LOCALIZATION_ACCEPT_BUTTON_KEY; }
    bool IsGlobalGiftMessage() const override { return true; }
    void OnRewardEntryMade(RewardEntry& entry, LootReward& reward) override;
    void Claim() override;

private:
    Ref<Label> descriptionLabel;
    Ptr<PromoGiftDescription> promoGiftDescription;
    Ptr<Item::PromoGiftHistoryItem> promoGiftHistoryItem;
};
