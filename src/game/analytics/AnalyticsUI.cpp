/*
 * Turns the two interface enums into the fixed texts that reports carry. Both functions are plain
 * switches that keep no state, and each lists the enumerators of its enum one by one. The texts
 * are written out by hand because many cannot be derived from the enumerator's name.
 */
#include "game/analytics/AnalyticsUI.h"

// There is no default label, so a compiler that checks switches over enums can point out an
// enumerator that was added without a text. A default would silence that.
std::string DisplayText(AnalyticsUIAction action) {
    switch (action) {
        case AnalyticsUIAction::EntryPopup:
            return "Entry Popup";
        case AnalyticsUIAction::InviteEmail:
            return "Invite Friend via Email";
        case AnalyticsUIAction::InviteFacebook:
            return "Invite Friend via Facebook";
        case AnalyticsUIAction::InviteFacebookSuccess:
            return "Invite Friend via Facebook SUCCESS";
        case AnalyticsUIAction::InviteSms:
            return "Invite Friend via SMS";
        case AnalyticsUIAction::PurchaseConfirmed:
            return "Purchase Confirmed";
        case AnalyticsUIAction::RemindLater:
            return "Remind Later";
        case AnalyticsUIAction::SendEmail:
            return "Send Email";
        // The words are in the opposite order to the enumerator, unlike "Tap Button" and "Tap
        // Link" below.
        case AnalyticsUIAction::TapEntry:
            return "Entry Tap";
        case AnalyticsUIAction::TapButton:
            return "Tap Button";
        case AnalyticsUIAction::TapButtonPurchase:
            return "Tap Button Purchase";
        case AnalyticsUIAction::TapLink:
            return "Tap Link";
        case AnalyticsUIAction::WatchVideoEarlyExit:
            return "Exit Video Early";
        case AnalyticsUIAction::WatchVideoFinish:
            // The finish, start and cancel texts drop the word "Video" and use capitals, while the
            // early exit and the plain watch keep it.
            return "Watch FINISH";
        case AnalyticsUIAction::WatchVideoStart:
            return "Watch START";
        case AnalyticsUIAction::WatchVideo:
            return "Watch Video";
        case AnalyticsUIAction::WatchVideoCancel:
            return "Watch CANCEL";
        case AnalyticsUIAction::NewsletterReadFirstTime:
            return "Newsletter Read First Time";
        case AnalyticsUIAction::EnterMarket:
            return "Enter Market";
        case AnalyticsUIAction::Popup:
            return "Popup";
        case AnalyticsUIAction::AccessPrivacy:
            return "Access Privacy Policy";
        case AnalyticsUIAction::QuestShowMe:
            return "Quest Show Me";
    }
    // Reached only by a value that no case names, such as an integer cast to the enum; the text is
    // then empty.
    return {};
}

// Follows the same pattern as the overload for actions, and the argument's type alone picks
// between the two.
std::string DisplayText(AnalyticsUIType type) {
    switch (type) {
        case AnalyticsUIType::Newsstand:
            return "Newsstand";
        case AnalyticsUIType::Settings:
            return "Settings";
        case AnalyticsUIType::VideoGuide:
            return "Video Guide";
        case AnalyticsUIType::QuestGuide:
            return "Quest Guide";
        case AnalyticsUIType::StorageFull:
            return "Storage Full";
        case AnalyticsUIType::AdvertBillboard:
            return "Advert Billboard";
    }
    return {};
}
