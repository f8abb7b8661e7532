/*
 * Measures a window's length and the time left in it; a duration turns negative if the end lies
 * before the start.
 */
#include "game/gamedata/time/TimeFrame.h"

float TimeFrame::GetSecondsLeft(DateTime now) const {
    return endDateTime > now ? static_cast<float>((endDateTime - now).TotalSeconds()) : 0;
}

float TimeFrame::GetDuration() const {
    return static_cast<float>((endDateTime - startDateTime).TotalSeconds());
}

float TimeFrame::GetDurationMinutes() const {
    return static_cast<float>((endDateTime - startDateTime).TotalMinutes());
}
