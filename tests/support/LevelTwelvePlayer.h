#pragma once

#include "tools/drive/PreparedPlayer.h"

/// A player who has played the story by taps up to level 12, as the journeys' busy player has when he gets there: the
/// quests of the first eleven levels done, the nine kitchens that the shop sold him by then on the first three plots,
/// the pantry, the fridge and the shed raised as far as their drops and his coins took them, the food truck built but
/// never sent, and the coins, gems, stocks and building materials that he had earned and not spent. The story goes on
/// with the first quest of level 12.
PreparedPlayer LevelTwelvePlayer();
