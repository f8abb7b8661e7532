#pragma once

/// The club events' game data, records, managers, buildings, scripts and menus.
void RegisterGuildEvents();
