#pragma once

class IngredientItemDescription;

namespace IngredientProductionTimeCalculator {

/// The seconds that it takes to make so many from nothing, with every producer as it is when new.
/// `sameTimeQueueTasksCount` receives at how many different moments the player has to queue something.
float GetProductionTime(const IngredientItemDescription& ingredient, int count, int& sameTimeQueueTasksCount);

}  // namespace IngredientProductionTimeCalculator
