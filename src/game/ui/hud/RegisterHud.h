#pragma once

/// The HUD, what flies to it, and the menus that it opens.
void RegisterHud();
