#pragma once

/// Rooms with their construction and their wallpaper, and floor tiles.
void RegisterRooms();
