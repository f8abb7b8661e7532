/*
 * Keeps the taken ids and the search position together for each run, so that Reset clears both at
 * once.
 */
#include "game/items/UniqueIdCreator.h"

#include <unordered_set>

#include "engine/base/PerRun.h"

namespace {

struct UniqueIds {
    int nextId = -1;
    std::unordered_set<int> usedIds;
};

}  // namespace

int UniqueIdCreator::GetNextNegativeId() {
    UniqueIds& ids = PerRun<UniqueIds>();
    // A failed insert means the id is taken. With -1 and -2 registered, the search ends at -3,
    // which the insert has then already reserved.
    while (!ids.usedIds.insert(ids.nextId).second) {
        --ids.nextId;
    }
    return ids.nextId;
}

void UniqueIdCreator::RegisterExistingId(int id) {
    PerRun<UniqueIds>().usedIds.insert(id);
}

void UniqueIdCreator::Reset() {
    PerRun<UniqueIds>() = {};
}
