#pragma once

#include <utility>
#include <vector>

#include "engine/base/Handles.h"

/// The qualified prizes of ended events that wait to be shown, each with its final standings, oldest first.
template <class Prize, class Snapshot>
using WaitingSnapshots = std::vector<std::pair<Ptr<Prize>, Ptr<Snapshot>>>;

/// Takes the oldest pair out; false, with both outputs null, when none waits.
template <class Prize, class Snapshot>
bool TakeNextSnapshot(WaitingSnapshots<Prize, Snapshot>& snapshots, Ptr<Prize>& prize, Ptr<Snapshot>& snapshot) {
    prize = nullptr;
    snapshot = nullptr;
    if (snapshots.empty()) {
        return false;
    }
    prize = snapshots.front().first;
    snapshot = snapshots.front().second;
    snapshots.erase(snapshots.begin());
    return true;
}
