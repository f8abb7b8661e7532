/*
 * Runs the HUD button of an invite campaign: while its content is visible, OnFrame checks the
 * campaign and either updates the countdown or hides the button. Show comes from the campaign
 * manager or from InviteFriendsGameAction, and OnFrame never shows the content itself.
 */
#include "game/social/invites/InviteFriendsButton.h"

#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/social/invites/InviteFriendsCampaign.h"
#include "game/social/invites/InviteFriendsCampaignMenu.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr int kTimeUnits = 2;

}  // namespace

void InviteFriendsButton::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("timeLabel", timeLabel);
    fields.Operation("OnClick", &InviteFriendsButton::OnClick);
}

void InviteFriendsButton::OnFrame() {
    if (!content || !content->IsActiveSelf()) {
        return;
    }
    // Searched for until a campaign is found, then kept, so the window and the requirements are
    // tested anew below.
    if (!inviteFriendsItemDescription) {
        InviteFriendsManager* manager = InviteFriendsManager::Instance();
        inviteFriendsItemDescription = manager ? manager->activeInviteFriendsItemDescription() : nullptr;
    }
    const DateTime now = NowUtc();
    const InviteFriendsItemDescription* campaign = inviteFriendsItemDescription;
    const bool shown = campaign && campaign->times && campaign->times->GetActiveTime(now) &&
                       Requirements::IsSatisfiedNullChecked(campaign->requirements(), nullptr);
    const std::optional<double> left = shown ? campaign->GetExpireTimeLeftInSeconds(now) : std::nullopt;
    // A campaign that is closed, lacks its requirements or has no known end leaves no time here,
    // so the button hides. Show on such a campaign lasts only until the next check.
    if (left && *left > 0) {
        SetTimeLabel(*left);
        return;
    }
    Hide();
}

void InviteFriendsButton::SetTimeLabel(double secondsLeft) {
    const int whole = static_cast<int>(std::floor(secondsLeft));
    // The text is rebuilt once per whole second: 90.7 and 90.6 both give 90, and the second call
    // returns. The initial -1 lets a first value of 0 through.
    if (whole == currentTime) {
        return;
    }
    currentTime = whole;
    MenuUtils::SetText(timeLabel, TimeFormatUtils::FormatTime(
                                      static_cast<float>(whole), kTimeUnits, /*includeTrailingZeros=*/true,
                                      /*includeSeconds=*/true, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
}

void InviteFriendsButton::Show() {
    MenuUtils::SetActive(content, true);
}

void InviteFriendsButton::Hide() {
    MenuUtils::SetActive(content, false);
}

void InviteFriendsButton::OnClick() {
    Menus::inviteFriendsCampaignMenu->Show();
}

void InviteFriendsGameAction::StartGameAction() {
    if (InviteFriendsCampaignMenu* menu = Menus::inviteFriendsCampaignMenu.Get()) {
        menu->Show();
    }
    if (InviteFriendsButton* button = InviteFriendsButton::Instance()) {
        button->Show();
    }
    // Completes at once, without waiting for the menu to close, and also when neither the menu nor
    // the button exists.
    OnGameActionCompleted();
}
