#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/ui/buttons/HudOfferButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class IAPDescription;
class Label;
class VipItem;

/// Qualifies the player for VIP once he has spent enough, introduces it once, and then invites him by e-mail within the
/// data's limits, once a load of the town at most. Customer service confirms.
class VipManager : public Utils::SingletonBehaviour<VipManager> {
public:
    /// The introduction's script group.
    static constexpr int INTRO_SCRIPT_ID = 300067;

    VipItem* vipItem() const { return item; }
    bool IsVipQualified() const { return item != nullptr; }
    bool IsVipConfirmed() const;
    bool ShouldShowVipIntroduction() const;
    bool WillShowVipIntroduction() const;

    /// Journals "QualifyVip" the first time the player is eligible.
    bool TryQualify();
    bool TryShowVipIntroduction();
    void TryShowVipPopup();
    /// Once: a second confirmation changes nothing.
    void ConfirmVip(std::int64_t csId);
    void CreateVipItem();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnPurchased(IAPDescription* product);

    Ptr<VipItem> item;
};

/// The invitation to write to customer service, which stays in the scene and is only shown and hidden.
class VipInvitationMenu : public MenuElement {
public:
    /// From the HUD's button (false, true), the pop-up (true, false) and the script step (false, false).
    void Show(bool increasePopupCount, bool vipButtonTapped);

    void DeclareFields(Fields& fields) override;
    void OnConfirmClick();
    void OnCancelClick();

private:
    void Close();
    void OnClosed();
    void SendInteraction(const std::string& action) const;

    Ref<SceneObject> alreadyAcceptedContainer;
    Ref<SceneObject> acceptButton;
    Ptr<VipItem> vipItem;
};

namespace Menus {
inline constexpr Resident<VipInvitationMenu> vipInvitationMenu{"VipInvitationMenu"};
}

/// The HUD's way to the invitation, until the player is confirmed. Once the invitation has been closed it stays away
/// until the game starts again.
class VipButton : public HudOfferButton {
public:
    bool IsDefaultActive() const override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnClick();
    void Refresh();

private:
    bool OfferApplies() const;
    void Discard();
    void OnInvitationClosed();
};

class VipInvitationGameAction;

/// Shows the invitation as a pop-up, counted, when its turn comes.
class VipInvitationGameActionDescription : public GameActionKindDescription<VipInvitationGameAction> {};

class VipInvitationGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// <showVipInvitationMenu>: shows the invitation, uncounted, and waits until it is closed.
class ShowVipInvitationMenuScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class ShowVipInvitationMenuScript : public WaitForMenuScript {
public:
    void OnStarted() override;
};
