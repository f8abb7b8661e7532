#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"
#include "game/quests/actions/GameAction.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class Lootable;

/// <facebookIncentive>: the one-time reward for connecting the account to the social network.
class FacebookIncentiveItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    Ptr<Lootable> lootable;
};

namespace Item {

/// Owning one means the reward has been claimed.
class FacebookIncentiveItem : public BaseItem {
public:
    explicit FacebookIncentiveItem(ItemDescription* description) : BaseItem(description) {}

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
};

}  // namespace Item

/// Offers the connect reward once the player, in his own world, is logged in to the social network with the login
/// that this account is linked to, and has not claimed it yet.
class FacebookIncentiveManager : public Utils::SingletonBehaviour<FacebookIncentiveManager> {
public:
    static FacebookIncentiveManager* instance() { return Instance(); }

    void OnStarted() override;
    void OnDestroyed() override;

    bool IsEligibleForReward() const;
    /// False, with no rewards, when the player is not eligible.
    bool TryClaimReward(LootRewards& rewards);
    /// Queues the reward's menu, once.
    void ShowRewardDialog();

private:
    void Check();
    void OnAuthenticatedWithFacebook(bool success);
};

class FacebookIncentiveGameAction;

class FacebookIncentiveGameActionDescription : public GameActionKindDescription<FacebookIncentiveGameAction> {};

/// Opens the reward's menu if the player is still eligible, and is done at once.
class FacebookIncentiveGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// The reward for connecting, with its claim button.
class FacebookIncentiveMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/FacebookRewardMenu";

    static FacebookIncentiveMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;
    void Show();

private:
    void OnClaimClick();

    Ref<SceneObject> rewardIconContainer;
    Ref<Label> rewardAmountLabel;
};

/// Shows the connect reward on other screens until it is claimed.
class FacebookIncentiveEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<SceneObject> balloonContainer;
    Ref<SceneObject> rewardIconContainer;
    Ref<Label> rewardAmountLabel;
};

namespace Requirements {

/// The connect reward has not been claimed.
class NotClaimedFacebookIncentiveRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
