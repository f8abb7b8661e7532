#pragma once

/// Adds the buildings, the shop's data and the layouts to the element and component tables.
void RegisterBuildings();
