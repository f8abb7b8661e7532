/*
 * Leads a player through the VIP programme, from qualifying to the invitation and its answer. The
 * manager creates the VIP item once the purchases suffice, at start or after a purchase, and at
 * start shows either the introduction script or, failing that, a queued invitation. The invitation
 * menu writes the player's answer into that same item and reports it to the ValidationManager. The
 * HUD button opens the same menu and goes away for the rest of the run when it hears that the menu
 * has closed, through state shared per run.
 */
#include "game/promotions/vip/VipManager.h"

#include "engine/base/Event.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/vip/VipItem.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/journal/ValidationManager.h"

namespace {

constexpr const char* kInviteName = "VIP Invite";
constexpr const char* kMailSubjectStart = "Pellbrook Way - VIP Invitation (Ref:";

bool IsViewingOwnWorld() {
    return MainController::GetCurrentlyViewedPlayer() == MainController::GetLocalPlayer();
}

}  // namespace

void VipManager::OnCreated() {
    RegisterInstance();
    // Picks up the item of a player who qualified earlier, so that TryQualify does not make a
    // second one.
    if (const LocalPlayer* player = MainController::GetLocalPlayer()) {
        item = player->FindItemWithType<VipItem>();
    }
}

void VipManager::OnStarted() {
    // While another player's world is on view nothing is qualified or shown, and purchases are not
    // listened to.
    if (!IsViewingOwnWorld() || !MainController::GetLocalPlayer()) {
        return;
    }
    // Qualifying comes first because the introduction and the pop-up both need the item. The
    // pop-up is tried only without an introduction, so the two never come at the same start.
    TryQualify();
    if (!TryShowVipIntroduction()) {
        TryShowVipPopup();
    }
    GameEventManager::Instance()->IAPPurchasedEvent.Subscribe(this, &VipManager::OnPurchased);
}

void VipManager::OnDestroyed() {
    // The event manager may already be gone when the scene is torn down.
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->IAPPurchasedEvent.UnsubscribeAll(this);
    }
    RemoveInstance();
}

void VipManager::OnPurchased(IAPDescription* /*product*/) {
    // Only qualifies the player; neither introduction nor pop-up is started from here.
    TryQualify();
}

bool VipManager::IsVipConfirmed() const {
    return item && item->confirmed;
}

// True as long as the script group has left no item with the player, that is, before its first
// start. Once started, WillShowVipIntroduction answers for it until it is finished; after that
// both are false.
bool VipManager::ShouldShowVipIntroduction() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return item && !item->confirmed && player && !player->FindItem(INTRO_SCRIPT_ID);
}

bool VipManager::WillShowVipIntroduction() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const auto* intro = player ? As<ScriptGroupItem>(player->FindItem(INTRO_SCRIPT_ID)) : nullptr;
    return intro && !intro->IsFinished();
}

bool VipManager::TryQualify() {
    // An existing item ends it here, so QualifyVip is journalled once, when the item is made, and
    // not again at each start or purchase.
    if (item || !VipUtils::IsVipEligible(MainController::GetLocalPlayer())) {
        return false;
    }
    CreateVipItem();
    // CreateVipItem reports nothing itself; a null item means that none could be made, and then
    // nothing may be journalled.
    if (!item) {
        return false;
    }
    ValidationManager::Instance()->QualifyVip();
    return true;
}

void VipManager::CreateVipItem() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    VipItemDescription* description = VipItemDescription::Find();
    if (item || !player || !description) {
        return;
    }
    // The manager and the player share this one object, so changes made through either are seen,
    // and saved, by both.
    item = As<VipItem>(description->CreateItem());
    player->AddItem(item);
}

// True when an introduction has just been started or an earlier one is unfinished; OnStarted then
// holds the pop-up back.
bool VipManager::TryShowVipIntroduction() {
    if (ShouldShowVipIntroduction()) {
        ScriptManager* scripts = ScriptManager::Instance();
        return scripts && scripts->TryStartPersistedScriptGroup(INTRO_SCRIPT_ID);
    }
    return WillShowVipIntroduction();
}

void VipManager::TryShowVipPopup() {
    GameActionQueue* queue = GameActionQueue::Instance();
    if (item && queue && item->CanDisplayVipPopup(NowUtc())) {
        // Queued rather than shown at once. The pop-up is counted when the action opens the menu,
        // not here.
        queue->QueueAction(Make<VipInvitationGameActionDescription>());
    }
}

void VipManager::ConfirmVip(std::int64_t csId) {
    // Confirmation does not depend on purchases: a player without the item is given one first.
    CreateVipItem();
    // A repeated confirmation ends here, so it is journalled once, with the first csId.
    if (!item || item->confirmed) {
        return;
    }
    item->confirmed = true;
    ValidationManager::Instance()->ConfirmVip(csId);
}

namespace {

/// Once the invitation has been closed, the HUD's button stays away for the rest of the run. The menu is only made
/// when first shown, so it tells the button through this and the button never asks for it.
struct VipButtonDiscarded {
    bool discarded = false;
    Event<> invitationClosed;
};

}  // namespace

void VipInvitationMenu::DeclareFields(Fields& fields) {
    fields.Add("alreadyAcceptedContainer", alreadyAcceptedContainer);
    fields.Add("acceptButton", acceptButton);
    fields.Operation("OnConfirmClick", &VipInvitationMenu::OnConfirmClick);
    fields.Operation("OnCancelClick", &VipInvitationMenu::OnCancelClick);
}

void VipInvitationMenu::Show(bool increasePopupCount, bool vipButtonTapped) {
    Event<>& closed = GetMenuBase()->disableEvent;
    // The menu is kept and shown again, so an earlier subscription is removed first; otherwise
    // each showing would add one more and a single closing would be reported several times.
    closed.Unsubscribe(this, &VipInvitationMenu::OnClosed);
    closed.Subscribe(this, &VipInvitationMenu::OnClosed);
    GetMenuBase()->Activate();
    const VipManager* manager = VipManager::Instance();
    // Fetched at each showing, since the player may have qualified since the last one.
    vipItem = manager ? manager->vipItem() : nullptr;
    // The flag turns false only when the invitation is accepted, so it doubles as the sign of an
    // earlier acceptance.
    alreadyAcceptedContainer->SetActive(vipItem && !vipItem->showInvitationPopup);
    // Without an item the menu stays open, but the showing is neither counted nor reported.
    if (!vipItem) {
        return;
    }
    if (increasePopupCount) {
        vipItem->IncreasePopupCount();
    }
    SendInteraction(DisplayText(vipButtonTapped ? AnalyticsUIAction::TapEntry : AnalyticsUIAction::EntryPopup));
}

void VipInvitationMenu::SendInteraction(const std::string& action) const {
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, kInviteName);
    event.AddParam(AnalyticsEventParameter::UIType, kInviteName);
    event.AddParam(AnalyticsEventParameter::UIAction, action);
    event.Send();
}

void VipInvitationMenu::Close() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

// Tied to the menu's disabling and not to its buttons, so accepting, postponing and any other way
// of closing all reach the HUD button.
void VipInvitationMenu::OnClosed() {
    PerRun<VipButtonDiscarded>().invitationClosed.Fire();
}

void VipInvitationMenu::OnConfirmClick() {
    Close();
    if (vipItem) {
        // Stops further pop-ups, because CanDisplayVipPopup tests this flag. The player is not yet
        // confirmed: that takes ConfirmVip.
        vipItem->showInvitationPopup = false;
        ValidationManager::Instance()->AcceptVipInvitation();
        SendInteraction(DisplayText(AnalyticsUIAction::SendEmail));
    }
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // The secret is the player's support reference, which customer service looks him up by.
    const std::string subject = std::string(kMailSubjectStart) + (player ? player->secret.value_or("") : "") + ")";
    // The mail is offered even without a VIP item, and again to a player who has accepted before.
    BasePlatform::GetPlatform()->OpenMailComposer(Utils::LocalizationUtils::Get("VipInvitationEmailAddress"), subject,
                                                  Utils::LocalizationUtils::Get("VipInvitationtBody"));
}

void VipInvitationMenu::OnCancelClick() {
    Close();
    if (vipItem) {
        // The invitation stays open: it may pop up again after the cooldown, as long as the count
        // is below its limit.
        vipItem->RestartInvitationPopupAppointment();
        ValidationManager::Instance()->PostponeVipInvitation();
        SendInteraction(DisplayText(AnalyticsUIAction::RemindLater));
    }
}

void VipButton::DeclareFields(Fields& fields) {
    HudOfferButton::DeclareFields(fields);
    fields.Operation("OnClick", &VipButton::OnClick);
}

// Tells whether the button has any place in this run. The introduction comes first: while it is
// due or unfinished, the button does not apply.
bool VipButton::OfferApplies() const {
    const VipManager* manager = VipManager::Instance();
    if (PerRun<VipButtonDiscarded>().discarded || !manager) {
        return false;
    }
    return !manager->IsVipConfirmed() && !manager->ShouldShowVipIntroduction() && !manager->WillShowVipIntroduction();
}

bool VipButton::IsDefaultActive() const {
    const VipItemDescription* vip = VipItemDescription::Find();
    return OfferApplies() && vip && vip->AreAppearHudButtonRequirementsSatisfied();
}

void VipButton::OnEnabled() {
    if (!IsStarted()) {
        return;
    }
    Refresh();
    PerRun<VipButtonDiscarded>().invitationClosed.Subscribe(this, &VipButton::OnInvitationClosed);
}

void VipButton::OnDisabled() {
    PerRun<VipButtonDiscarded>().invitationClosed.UnsubscribeAll(this);
}

// Tells two cases apart. An offer that does not apply is discarded for the whole run, while unmet
// requirements only hide the button, and a later refresh can show it again.
void VipButton::Refresh() {
    if (!OfferApplies()) {
        Discard();
        return;
    }
    const VipItemDescription* vip = VipItemDescription::Find();
    SetActive(vip && vip->AreAppearHudButtonRequirementsSatisfied());
    FireRefreshEvent();
}

void VipButton::Discard() {
    // Kept per run and not in the button, so that a button created later in the same run stays
    // away too.
    PerRun<VipButtonDiscarded>().discarded = true;
    SetActive(false);
    FireRefreshEvent();
}

void VipButton::OnInvitationClosed() {
    Discard();
}

void VipButton::OnClick() {
    // Opened by the player himself, so it does not use up one of the limited pop-ups.
    Menus::vipInvitationMenu->Show(/*increasePopupCount=*/false, /*vipButtonTapped=*/true);
}

void VipInvitationGameAction::StartGameAction() {
    Menus::vipInvitationMenu->Show(/*increasePopupCount=*/true, /*vipButtonTapped=*/false);
    // Completed as soon as the menu is up, so the queue does not wait for it to close.
    OnGameActionCompleted();
}

ScriptBehaviour* ShowVipInvitationMenuScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<ShowVipInvitationMenuScript>(parent);
}

void ShowVipInvitationMenuScript::OnStarted() {
    VipInvitationMenu* menu = Menus::vipInvitationMenu.Get();
    if (menu) {
        menu->Show(/*increasePopupCount=*/false, /*vipButtonTapped=*/false);
        // Unlike the queued action, the script waits for the menu. It is named before the base
        // class starts; without a menu the base starts with none given.
        WaitFor(menu->GetMenuBase());
    }
    WaitForMenuScript::OnStarted();
}
