#pragma once

/// The local notification that tells the player he may ask his club for a gift again.
void RegisterGuildGiftNotifications();
