#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class RewardEntry;

/// A reward menu of two pages at most, currencies first and items second: a press on its button credits and flies the
/// page shown, then turns to the items or finishes. Finishing reports what was earned and claims the gift, and the
/// menu then goes. The customer-service and promotional gift menus differ only in their texts and their claim.
class GiftRewardMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

    void OnAccept();

protected:
    virtual std::string NextButtonKey() const = 0;
    virtual std::string AcceptButtonKey() const = 0;
    virtual bool IsVipMessage() const { return false; }
    virtual bool IsGlobalGiftMessage() const { return false; }
    /// Journals the claim.
    virtual void Claim() = 0;

    /// Items that are not vouchers go to the items page, everything else to the currencies page.
    void ShowRewards(const LootRewards& rewards);
    void ShowPortrait(std::string_view prefabName, int actorId, std::string_view animation);
    virtual void OnRewardEntryMade(RewardEntry& /*entry*/, LootReward& /*reward*/) {}

    Ref<SceneObject> avatarContainer;

private:
    void ShowFirstPage();
    void ShowItemsPage();
    void FlyPage(const std::vector<Ref<RewardEntry>>& page);
    void Finish();
    void SendAnalytics();
    bool IsShowingCurrencies() const;

    Template entryPrefab;
    Template itemRewardEntryPrefab;
    Ref<SceneObject> gridCurrencies;
    Ref<SceneObject> gridItems;
    Ref<Label> validateLabel;
    std::vector<Ref<RewardEntry>> rewardEntries;
    std::vector<Ref<RewardEntry>> currencyEntries;
    std::vector<Ref<RewardEntry>> itemEntries;
    bool finished = false;
};
