#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "game/ui/menus/MenuElement.h"

class BoxCollider;
class FriendNode;
class GuildGiftActivePanel;
class IngredientItemDescription;
class Label;
class LayoutGrid;
class LootReward;
class MenuBase;
class UserBadge;

namespace Item {
class Appointment;
}

using LootRewards = std::vector<Ptr<LootReward>>;

/// A club mate's open request: what he asks for, how far it has got, and the units the player chooses to give.
///  - The player may give at most his own share less what he gave, and no more than the request still needs.
///  - The row goes once the request is full or its window has ended.
class GuildGiftPlayerDonateIngredientEntry : public MenuElement {
public:
    void SetFriendNodeEntry(FriendNode* friendNode, Ptr<Item::Appointment> duration,
                            IngredientItemDescription* ingredient);
    /// After a gift of so many units, 0 for none.
    void RefreshEntry(int donated);

    void OnAmountIncreaseClick();
    void OnAmountDecreaseClick();
    void OnDonateClick();

    FriendNode* Friend() const { return friendNode; }
    IngredientItemDescription* Ingredient() const { return ingredientItemDescription; }
    int Amount() const { return amount; }
    int MaxDonationAmount() const { return maxDonationAmount; }

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    int Received() const;
    void RefreshButtons();
    void RefreshAmountLabel();
    void StepAmount(int step);
    void Donate(bool withCash);
    void OnDonationFinished(const LootRewards* rewards, int donated);
    void OnPurchaseMenuDisabled();

    Ptr<FriendNode> friendNode;
    Ptr<IngredientItemDescription> ingredientItemDescription;
    Ptr<Item::Appointment> duration;
    int requestQuantity = 0;
    int amount = 0;
    int maxDonationAmount = 0;
    bool deactivatePurchaseMenuOnDisable = false;
    Ref<GuildGiftActivePanel> guildGiftPanel;

    Ref<SceneObject> limitReachedContent;
    Ref<SceneObject> limitNotReachedContent;
    Ref<Label> nameLabel;
    Ref<UserBadge> portrait;
    Ref<SceneObject> iconContainer;
    Ref<Label> overallProgressLabel;
    Ref<Label> personalProgressLabel;
    Ref<Label> availableItemsLabel;
    Ref<SceneObject> increaseOn;
    Ref<SceneObject> increaseOff;
    Ref<SceneObject> decreaseOn;
    Ref<SceneObject> decreaseOff;
    Ref<SceneObject> donateLitBackground;
    /// The grey button that the lit one replaces, rather than lying over it.
    Ref<SceneObject> donateUnlitBackground;
    Ref<BoxCollider> donateCollider;
};

/// The player's own request: what he asked for, the time left, and what waits to be claimed.
class GuildGiftPlayerClaimIngredientEntry : public MenuElement {
public:
    void RefreshEntry();
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Ptr<IngredientItemDescription> ingredientItemDescription;
    bool showTimeLabel = true;
    int prevTimeLeft = -1;

    Ref<SceneObject> claimContent;
    Ref<SceneObject> requestInactiveContent;
    Ref<SceneObject> activeBackground;
    Ref<SceneObject> inactiveBackground;
    Ref<SceneObject> iconContainer;
    Ref<Label> timeLeftLabel;
    Ref<Label> claimProgressLabel;
    Ref<LayoutGrid> grid;
    Ref<BoxCollider> touchCollider;
};

/// One club mate who gave to the player's request, and how much.
class GuildGiftDonatorDetail : public MenuElement {
public:
    void SetDonator(const std::string& userId, int count);

    void DeclareFields(Fields& fields) override;

private:
    Ref<UserBadge> portrait;
    Ref<Label> amountLabel;
};
