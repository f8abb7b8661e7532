#pragma once

/// The local notifications of the chef challenge: a new task, the show's end and its prize, a task about to run out
/// and a task whose last dishes are on their way.
void RegisterChefChallengeNotifications();
