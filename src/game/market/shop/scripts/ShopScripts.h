#pragma once

/// The script steps that open and restrict the shop, and the finders that point into it.
void RegisterShopScripts();
/// The game guide's suggestions that lead into the shop.
void RegisterShopSuggestions();
