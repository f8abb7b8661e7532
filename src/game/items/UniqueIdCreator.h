#pragma once

/// Hands out the temporary uids of items made on this device: -1, -2 and so on, past those that are taken.
class UniqueIdCreator {
public:
    static int GetNextNegativeId();
    static void RegisterExistingId(int id);
    /// Only for the load of the local player. He lives on during a visit, and so must the ids he uses.
    static void Reset();
};
