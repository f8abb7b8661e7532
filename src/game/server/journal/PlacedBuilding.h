#pragma once

/// A building and its place in one layout, as the journal reports them.
struct PlacedBuilding {
    int uid = 0;
    /// The id of the building's description.
    int itemId = 0;
    int x = 0;
    int y = 0;
    /// 0 left, 1 up, 2 right, 3 down.
    int facing = 0;
};
