#pragma once

#include <vector>

#include "engine/base/Handles.h"

/// Collects the badged items that a panel has shown, so that they are journalled as seen in one command.
class ViewedBadgedItemCache : public Managed {
public:
    void AddViewedItemId(int itemId);
    bool CanAddViewedItemId(int itemId) const;
    void ApplyViewedItemIds();

private:
    bool Holds(int itemId) const;

    std::vector<int> viewedItemIds;
};
