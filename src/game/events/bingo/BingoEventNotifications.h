#pragma once

/// The local notifications of the bingo fair: its start, its end, the speedy bingo's and the boost's last minutes.
void RegisterBingoEventNotifications();
