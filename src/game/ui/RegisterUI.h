#pragma once

/// Registers the components of menus, dialogs, tooltips and the HUD.
void RegisterUI();
