#pragma once

/// The club's chat: its manager, stickers and their boxes, menus, counters and the HUD's button.
void RegisterChat();
