/*
 * Takes the depth released last first, and opens a new one only when none waits.
 */
#include "game/ui/widgets/DepthTracker.h"

int DepthTracker::GetAvailableDepth() {
    if (availableDepths.empty()) {
        // With none waiting, 0 to numberAllocated - 1 are all in use, so the count itself is free.
        return numberAllocated++;
    }
    const int depth = availableDepths.back();
    availableDepths.pop_back();
    ++numberAllocated;
    return depth;
}

void DepthTracker::ReleaseDepth(int depth) {
    --numberAllocated;
    availableDepths.push_back(depth);
}
