/*
 * Names the interface actions and places that reports can mention, and declares the overloads that
 * turn them into text. The enumerators are never sent themselves, so one can be renamed without
 * changing a report.
 */
#pragma once

#include <string>

// A new enumerator also needs a case in DisplayText, or its text is empty.
enum class AnalyticsUIAction {
    EntryPopup,
    InviteEmail,
    InviteFacebook,
    InviteFacebookSuccess,
    InviteSms,
    PurchaseConfirmed,
    RemindLater,
    SendEmail,
    TapEntry,
    TapButton,
    TapButtonPurchase,
    TapLink,
    WatchVideoEarlyExit,
    WatchVideoFinish,
    WatchVideoStart,
    WatchVideo,
    WatchVideoCancel,
    NewsletterReadFirstTime,
    EnterMarket,
    Popup,
    AccessPrivacy,
    QuestShowMe,
};

enum class AnalyticsUIType {
    Newsstand,
    Settings,
    VideoGuide,
    QuestGuide,
    StorageFull,
    AdvertBillboard,
};

/// The texts that are sent as "UIAction" and "UIType".
std::string DisplayText(AnalyticsUIAction action);
std::string DisplayText(AnalyticsUIType type);
