/*
 * Holds one index object per class in a table behind a mutex. GetInstance looks an object up,
 * makes it outside the lock if there is none, and then offers it to KeepInstance, so a constructor
 * may itself ask for another index.
 */
#include "game/gamedata/descriptions/Database.h"

#include <mutex>
#include <unordered_map>

#include "engine/base/PerRun.h"

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const std::type_info*, Ptr<Database>> instances;
};

}  // namespace

void Database::RemoveInstances() {
    Registry& registry = PerRun<Registry>();
    const std::lock_guard lock(registry.mutex);
    registry.instances.clear();
}

Database* Database::FindInstance(const std::type_info& type) {
    Registry& registry = PerRun<Registry>();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.instances.find(&type);
    return found == registry.instances.end() ? nullptr : found->second.Get();
}

Database& Database::KeepInstance(Database* made) {
    Registry& registry = PerRun<Registry>();
    const std::lock_guard lock(registry.mutex);
    // try_emplace leaves an existing entry alone: if two threads each made an object, both get the
    // one that was entered first.
    return *registry.instances.try_emplace(&typeid(*made), made).first->second;
}
