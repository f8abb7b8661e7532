#pragma once

/// The script steps and finders with which the tutorial leads the player through the friend bar and its favours.
void RegisterFriendScriptKinds();
