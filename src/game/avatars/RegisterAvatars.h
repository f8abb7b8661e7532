#pragma once

void RegisterAvatars();

/// The game guide's suggestion to buy clothes.
void RegisterClothingSuggestion();
