#pragma once

#include <optional>

#include "game/quests/guidance/GameGuide.h"

namespace Item {
class IngredientStorage;
}

/// A suggestion that applies while its child "requirements" hold, and always without one.
class RequirementsSuggestionDescription : public SuggestionDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsAvailable() const override;

    Ptr<Requirements::RequirementGroup> requirements;
};

/// What several kinds of suggestion ask of the local player.
namespace Suggestions {

/// Null when the player holds no storage of that id. Unlike IngredientStorage::FindStorage, it adds none.
Item::IngredientStorage* FindOwnStorage(int storageId);
/// The capacity less what the storage holds, pending items left out. None without such a storage.
std::optional<int> FreeRoom(int storageId);

}  // namespace Suggestions

/// The kinds that speak of the core and of quests: the land, the storages and the quests, and the random tips.
void RegisterCoreSuggestions();
