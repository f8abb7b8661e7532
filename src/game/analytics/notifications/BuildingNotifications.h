#pragma once

/// The notifications that a building is finished, and that the kitchens have cooked all they were given.
void RegisterBuildingNotifications();
