#pragma once

#include <vector>

/// Hands out depths from 0 up, never one that is in use.
class DepthTracker {
public:
    int GetAvailableDepth();
    void ReleaseDepth(int depth);

private:
    int numberAllocated = 0;
    std::vector<int> availableDepths;
};
