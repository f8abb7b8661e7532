#pragma once

/// Adds the script steps and the finders that work on the orders' menus.
void RegisterOrderScripts();
/// Adds the game guide's suggestions about the board and the food truck.
void RegisterOrderSuggestions();
