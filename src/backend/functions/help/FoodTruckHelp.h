#pragma once

namespace Backend {

/// Every order of the truck has the same id, so help that was kept would also fit the orders after it. These reactions
/// drop it once it has been accepted, or its order replaced.
void RegisterFoodTruckHelp();

}  // namespace Backend
