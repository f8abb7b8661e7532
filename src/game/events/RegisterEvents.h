#pragma once

/// The timed events: their game data, items, managers, buildings and menus.
void RegisterEvents();
