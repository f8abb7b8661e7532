/*
 * Lets a tester type a product id and open the matching offer's menu. Each change of the text
 * looks the id up among the offer descriptions and swaps the enabled and disabled OK buttons;
 * TestIAP looks it up again before it opens anything. The button class at the end decides on
 * creation whether it stays, and leads to this menu.
 */
#include "game/debug/tools/IapTesterMenu.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/TextInput.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/debug/DebugSwitch.h"
#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/server/login/UserManager.h"

void IapTesterMenu::DeclareFields(Fields& fields) {
    fields.Add("input", input);
    fields.Add("enabledOKButton", enabledOKButton);
    fields.Add("disabledOKButton", disabledOKButton);
    fields.Operation("TestIAP", &IapTesterMenu::TestIAP);
}

void IapTesterMenu::OnCreated() {
    input->SubmittedEvent.Subscribe(this, &IapTesterMenu::TestIAP);
}

void IapTesterMenu::Show() {
    GetMenuBase()->Activate();
    input->SetFocused(true);
    // Subscribed on each showing and dropped in OnDisabled, so that repeated showings do not stack
    // handlers. The submit handler from OnCreated stays.
    input->ChangedEvent.Subscribe(this, &IapTesterMenu::RefreshOKButton);
    // The field may already hold text, so the buttons are set once without waiting for a change.
    RefreshOKButton();
}

void IapTesterMenu::OnDisabled() {
    input->ChangedEvent.UnsubscribeAll(this);
}

std::string IapTesterMenu::iapId() const {
    return std::string(Trim(input->Value()));
}

namespace {

template <class Offer>
Offer* FindOffer(const std::string& skuId) {
    for (Offer* offer : DescriptionDatabase::FindDescriptions<Offer>()) {
        if (offer->SkuId() == skuId) {
            return offer;
        }
    }
    return nullptr;
}

}  // namespace

bool IapTesterMenu::IsValidIap() const {
    return FindOffer<TimedIapDescription>(iapId()) || FindOffer<IapPackDescription>(iapId());
}

void IapTesterMenu::RefreshOKButton() {
    const bool isValid = IsValidIap();
    enabledOKButton->SetActive(isValid);
    disabledOKButton->SetActive(!isValid);
}

void IapTesterMenu::TestIAP() {
    // Submitting from the text field does not depend on which OK button is showing, so the id is
    // checked here too.
    if (!IsValidIap()) {
        return;
    }
    // Deactivated first, so that the offer's menu comes up over the town.
    GetMenuBase()->Deactivate();
    // A timed offer wins when a pack has the same id.
    if (TimedIapDescription* timed = FindOffer<TimedIapDescription>(iapId())) {
        TimedIapMenu::Create(timed, AnalyticsUIAction::TapEntry);
    } else if (IapPackDescription* pack = FindOffer<IapPackDescription>(iapId())) {
        // The pack's menu takes a state rather than a description, so one is made just for this
        // showing, with the minimum date.
        IapPackMenu::Create(Make<IapPackState>(pack, DateTime::Min()), AnalyticsUIAction::TapEntry,
                            TransactionUISource::OFFER_POPUP);
    }
}

void IapTesterButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &IapTesterButton::OnClick);
}

void IapTesterButton::OnCreated() {
    UserManager* users = UserManager::Instance();
    // A missing user manager counts as no sandbox. Outside the iPhone group the sandbox does not
    // matter, and only the debug switch keeps the button.
    const bool isSandbox =
        RuntimePlatformUtils::MatchCurrentPlatformGroups({RuntimePlatformGroup::IPHONE}) && users && users->IsSandbox();
    if (!isSandbox && !DebugSwitch::IsOn()) {
        Destroy(Object());
    }
}

void IapTesterButton::OnClick() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
    Menus::iapTesterMenu->Show();
}
