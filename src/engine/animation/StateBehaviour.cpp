/*
 * Keeps the makers of state behaviours by element name, and matches names against a state's two
 * hashes. Registering a name again replaces its maker.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/animation/StateAnimator.h"

#include <map>

namespace {

// Being local, the map exists by the first call, even one made during static initialisation.
std::map<std::string, StateBehaviourMaker, std::less<>>& Makers() {
    static std::map<std::string, StateBehaviourMaker, std::less<>> makers;
    return makers;
}

}  // namespace

bool StateInfo::IsNamed(std::string_view name) const {
    const int hash = StateAnimator::Hash(name);
    return hash == nameHash || hash == fullPathHash;
}

void RegisterStateBehaviour(std::string_view elementName, StateBehaviourMaker maker) {
    Makers()[std::string(elementName)] = std::move(maker);
}

const StateBehaviourMaker* FindStateBehaviour(std::string_view elementName) {
    const auto found = Makers().find(elementName);
    return found == Makers().end() ? nullptr : &found->second;
}
