#pragma once

/// The bingo event's game data, items, rewards, managers, building, scripts and menus.
void RegisterBingo();
