#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/world/ground/GridPosition.h"

class LocalPlayer;

namespace Item {
class BuildingItem;
}

/// How a prepared player differs from a new one, for the tests and benches that want one further on.
struct PreparedPlayer {
    int level = 1;
    /// How far into his level his experience has come, as a share of what the level takes to leave: from 0, just
    /// arrived, to below 1.
    double levelShare = 0;
    std::optional<int> coins;
    std::optional<int> cash;
    /// More items, each a description's id and a count.
    std::vector<std::pair<int, int>> items;
    /// Every script group counts as played, and the player has an avatar.
    bool isTutorialDone = true;
    /// Every story quest counts as finished, so that none starts.
    bool isStoryDone = true;
    /// The prompt to rate the game has been answered for good, the offer packs wait, the timed offers have been
    /// announced, the reminder to back the town up has been shown on this device and the reward for connecting to the
    /// social network is claimed: none of them opens by itself in front of the taps.
    bool isPromptingDone = true;
    /// Any other change. It runs last, during the log-in, when no world exists yet.
    std::function<void(LocalPlayer&)> prepare;
};

/// Changes a new player, during his log-in, when no world exists yet.
void Prepare(LocalPlayer& player, const PreparedPlayer& prepared);

/// Gives the player the building of that item, unless he has it already, standing built on that cell of his town and
/// facing left.
Item::BuildingItem& PlaceBuilt(LocalPlayer& player, int itemId, GridPosition cell);
