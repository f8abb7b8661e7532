/*
 * Lets the player invite friends by Facebook, email or text message and reports each choice to
 * analytics. The menu and both other invite buttons lead to one shared Facebook request dialog,
 * whose answer comes back through a callback and may raise a banner. The banner receives that
 * answer as its data and words itself by the number of people invited. Email and text messages go
 * through the platform's composers, with the player's friend code put into the localized text.
 */
#include "game/social/invites/InviteFriendsMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kFriendCode = "friendcode";

// Empty when there is no local player or he has no code yet, so the texts can still be built.
std::string FriendCode() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->friendCode.value_or("") : "";
}

BasePlatform* Platform() {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetPlatform() : nullptr;
}

}  // namespace

namespace FacebookInviteDialog {

// The filter limits the dialog to friends who do not use the app yet. The analytics event records
// that the dialog was asked for, not that anything was sent; success is reported separately by the
// callback.
void Open() {
    FacebookAccess::ShowRequestDialog(Utils::LocalizationUtils::Get("Pellbrook"), std::nullopt,
                                      Utils::LocalizationUtils::Get("FacebookInviteNotificationMessage"),
                                      {"app_non_users"}, "", &OnShowRequestDialogComplete);
    Utils::InviteFriendsAnalyticsUtils::SendAnalyticsEvent(AnalyticsUIAction::InviteFacebook);
}

// A missing answer, a cancelled dialog and an answer without a list of recipients all count as
// nothing sent. An empty list is different: it is reported with a count of 0 but shows no banner.
void OnShowRequestDialogComplete(Ptr<FacebookRequestDialogResponseNode> response) {
    if (!response || response->cancelled || response->to.IsNull()) {
        return;
    }
    Utils::InviteFriendsAnalyticsUtils::SendInviteViaFacebookSuccessEvent(static_cast<int>(response->to.size()));
    SlidingNotificationManager* banners = SlidingNotificationManager::Instance();
    if (banners && !response->to.empty()) {
        banners->AddNotification(InvitationsSentNotification::TEMPLATE, response.Get());
    }
}

}  // namespace FacebookInviteDialog

void InvitationsSentNotification::DeclareFields(Fields& fields) {
    fields.Add("label", label);
}

// Names the friend only if there is a single recipient who is found among the player's friends and
// has a name. Otherwise the count is shown: three recipients give "3", and one who cannot be found
// gives "1".
void InvitationsSentNotification::SetNotificationData(Managed* data) {
    const std::vector<std::string>& to = Ref(As<FacebookRequestDialogResponseNode>(data))->to;
    const SocialPlatformManager* network = MainController::Instance()->GetFacebookSocialPlatformManager();
    const GameUser* friendUser =
        to.size() == 1 && network && network->localGameUser ? network->localGameUser->GetFriend(to.front()) : nullptr;
    if (friendUser && friendUser->name && !friendUser->name->empty()) {
        // The replacement has to be in place before the text that uses it is looked up.
        Utils::LocalizationUtils::SetTempReplacementText("name", *friendUser->name);
        label->SetText(Utils::LocalizationUtils::Get("InvitationSentToFriend"));
        return;
    }
    Utils::LocalizationUtils::SetTempReplacementText("count", std::to_string(to.size()));
    label->SetText(Utils::LocalizationUtils::Get("InvitationsSent"));
}

// Null when there is no UI controller. Each call asks for a new menu, as OnDisabled destroys the
// old one.
InviteFriendsMenu* InviteFriendsMenu::Create() {
    UIController* controller = UIController::Instance();
    return controller ? controller->CreateMenu<InviteFriendsMenu>(MENU_TEMPLATE) : nullptr;
}

void InviteFriendsMenu::DeclareFields(Fields& fields) {
    fields.Operation("OnFacebookButtonClicked", &InviteFriendsMenu::OnFacebookButtonClicked);
    fields.Operation("OnEmailButtonClicked", &InviteFriendsMenu::OnEmailButtonClicked);
    fields.Operation("OnMessageButtonClicked", &InviteFriendsMenu::OnMessageButtonClicked);
}

// Counts each opening of the menu as a tap on its entry, whichever button led here.
void InviteFriendsMenu::OnEnabled() {
    Utils::InviteFriendsAnalyticsUtils::SendAnalyticsEvent(AnalyticsUIAction::TapEntry);
}

// Hiding the menu also destroys it. While the game is shutting down this is skipped, and the
// controller is not touched.
void InviteFriendsMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void InviteFriendsMenu::OnFacebookButtonClicked() {
    FacebookInviteDialog::Open();
}

// The code is set before the subject and the body are looked up, so both can contain it. The
// choice is reported even when there is no platform to open a composer.
void InviteFriendsMenu::OnEmailButtonClicked() {
    Utils::LocalizationUtils::SetReplacementText(kFriendCode, FriendCode());
    if (BasePlatform* platform = Platform()) {
        platform->OpenMailComposer("", Utils::LocalizationUtils::Get("InviteFriendsMenuEmailSubject"),
                                   Utils::LocalizationUtils::Get("InviteFriendsMenuEmailBody"));
    }
    Utils::InviteFriendsAnalyticsUtils::SendAnalyticsEvent(AnalyticsUIAction::InviteEmail);
}

// Works like the email button but needs only one text, so the code is set as a temporary
// replacement.
void InviteFriendsMenu::OnMessageButtonClicked() {
    Utils::LocalizationUtils::SetTempReplacementText(kFriendCode, FriendCode());
    if (BasePlatform* platform = Platform()) {
        platform->OpenMessageComposer(Utils::LocalizationUtils::Get("InviteFriendsMenuMessageBody"));
    }
    Utils::InviteFriendsAnalyticsUtils::SendAnalyticsEvent(AnalyticsUIAction::InviteSms);
}

void OpenInviteFriendMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &OpenInviteFriendMenuButton::OnClick);
}

void OpenInviteFriendMenuButton::OnClick() {
    InviteFriendsMenu::Create();
}

void InviteFriendsInviteButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &InviteFriendsInviteButton::OnClick);
}

void InviteFriendsInviteButton::OnClick() {
    FacebookInviteDialog::Open();
}

void InviteFacebookFriendEntry::DeclareFields(Fields& fields) {
    fields.Add("facebookWidget", facebookWidget);
    fields.Operation("OnClick", &InviteFacebookFriendEntry::OnClick);
}

void InviteFacebookFriendEntry::SetWidget(ConnectToFacebookWidget* widget) {
    facebookWidget = widget;
}

// Without a widget to connect through, or with a valid session, the dialog opens at once.
// Otherwise the click starts the connection and does not open the dialog itself.
void InviteFacebookFriendEntry::OnClick() {
    if (!facebookWidget || FacebookAccess::IsSessionValid()) {
        FacebookInviteDialog::Open();
        return;
    }
    // The campaign menu checks for the user_friends permission before it waits for friends, so it
    // is requested here along with the public profile.
    facebookWidget->Connect({FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
}
