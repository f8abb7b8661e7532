#pragma once

#include <cstdint>
#include <set>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"
#include "game/social/gifts/GiftRewardMenu.h"

class CustomerServiceAddItemMessageNode;
class Label;

/// Queues a menu for each gift from customer service in the player's messages, once for each life of the world scene,
/// and confirms VIP status when a message says so. The server removes a message once its gift is accepted.
class CustomerServiceMessageManager : public Utils::SingletonBehaviour<CustomerServiceMessageManager> {
public:
    static CustomerServiceMessageManager* instance() { return Instance(); }

    void OnStarted() override;
    void OnDestroyed() override;

    void HandleMessages();

private:
    std::set<std::int64_t> usedCsIds;
};

class ShowCustomerServiceGiftGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class ShowCustomerServiceGiftGameActionDescription
    : public GameActionKindDescription<ShowCustomerServiceGiftGameAction> {
public:
    explicit ShowCustomerServiceGiftGameActionDescription(CustomerServiceAddItemMessageNode* message);

    const Ptr<CustomerServiceAddItemMessageNode> message;
};

/// A gift from customer service, with its message or a default one; accepting it journals
/// "AcceptCustomerServiceMessage".
class CustomerServiceGiftMenu : public GiftRewardMenu {
public:
    static constexpr const char* DEFAULT_TEMPLATE = "UI/Menu/CsGiftMenu";
    static constexpr const char* VIP_TEMPLATE = "UI/Menu/CsGiftVipMenu";
    static constexpr const char* LOCALIZATION_NEXT_BUTTON_KEY = "CustomerServiceMenuNextRewardsButton";
    static constexpr const char* LOCALIZATION_ACCEPT_BUTTON_KEY = "CustomerServiceMenuAcceptButton";
    static constexpr const char* VIP_AVATAR_ANIMATION = "Idle";
    static constexpr const char* CS_AVATAR_ANIMATION = "CSGirl";
    static constexpr const char* PORTRAIT_TEMPLATE = "Portraits/neighbour";
    static constexpr int VIP_ACTOR_ID = 1520;
    static constexpr int CS_ACTOR_ID = 1522;

    static CustomerServiceGiftMenu* Create(CustomerServiceAddItemMessageNode* message);

    void DeclareFields(Fields& fields) override;
    void Show(CustomerServiceAddItemMessageNode* message);

protected:
    std::string NextButtonKey() const override { return LOCALIZATION_NEXT_BUTTON_KEY; }
    std::string AcceptButtonKey() const override { return LOCALIZATION_ACCEPT_BUTTON_KEY; }
    bool IsVipMessage() const override;
    void Claim() override;

private:
    Ref<Label> customMessageLabel;
    Ref<Label> defaultMessageLabel;
    Ptr<CustomerServiceAddItemMessageNode> messageNode;
};
