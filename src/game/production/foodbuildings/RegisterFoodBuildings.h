#pragma once

/// Food buildings, and the mastery of their products.
void RegisterFoodBuildings();
