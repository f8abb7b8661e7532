#pragma once

/// The guilds' game data, records and components.
void RegisterGuilds();
