/*
 * Picks one box variant by rank, activates it alone and hands it to the base menu.
 */
#include "game/events/EventPrizeMenu.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void EventLeaderboardPrizeMenu::DeclareFields(Fields& fields) {
    MysteryBoxBaseMenu::DeclareFields(fields);
    fields.Add("mysteryBoxAssets", mysteryBoxAssets);
}

void EventLeaderboardPrizeMenu::ShowBoxOfRank(int rank) {
    if (mysteryBoxAssets.empty()) {
        return;
    }
    const int last = static_cast<int>(mysteryBoxAssets.size()) - 1;
    // With 3 variants, rank 1 gives index 0, rank 5 gives 2, and rank 0 gives 2.
    const int index = rank < 1 ? last : std::min(rank - 1, last);
    for (int i = 0; i <= last; ++i) {
        mysteryBoxAssets[i]->Object()->SetActive(i == index);
    }
    mysteryBoxAsset = mysteryBoxAssets[index];
}
