#pragma once

/// Where and when the tour and the journeys that walk the town go: its buildings, the friend they visit, the taps that
/// see a speech or a bubble through, and the moments of the week.

/// The buildings, by their item ids.
inline constexpr int kClubHut = 250303;
inline constexpr int kClubEventBoard = 250310;
inline constexpr int kTradingStall = 500010;
inline constexpr int kArcade = 20001;

/// The neighbour of level 20, whose arcade is at work and whose truck has a line that asks for a hand.
inline constexpr const char* kFriend = "townHector";

inline constexpr int kMostStepsBack = 8;
inline constexpr const char* kSpeechGoesOn = "SpeechMenu/Front/Continue";
/// A friend's help bubble, once opened, stands over his whole town until a tap beside it puts it away.
inline constexpr const char* kOpenHelpBubble = "FunctionalBuildingHelpIndicator/Cost/Layer";

inline constexpr double kHour = 3600;
inline constexpr double kDay = 24 * kHour;

/// The time of a day of the week, counted in days from the week's start (Monday 0, the next Monday 7), as seconds from
/// Monday 10:00, when the week's clock starts.
constexpr double FromMonday(int day, int hour, int minute = 0) {
    return day * kDay + (hour - 10) * kHour + minute * 60;
}

/// From 2 June, when the week's clock starts, to 2 December, the advent calendar's second day: one box bygone, one for
/// today and one to come.
inline constexpr double kToDecember = 183 * kDay;
