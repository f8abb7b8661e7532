/*
 * Declares a single registration function that takes and returns nothing.
 */
#pragma once

void RegisterFoodTruck();
