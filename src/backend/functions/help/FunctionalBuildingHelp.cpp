#include "backend/functions/help/FunctionalBuildingHelp.h"

#include <string_view>

#include "backend/Handlers.h"

namespace Backend {
namespace {

/// A collection takes the help of that kind that its building had.
Reaction DropCollectedHelp(std::string_view messageType) {
    return [messageType](Call& call, const JsonValue& command) {
        call.Caller().RemoveMessages([&](const JsonValue& message) {
            return message["_t"] == JsonValue(messageType) && message["uid"] == command["uid"];
        });
    };
}

}  // namespace

void RegisterFunctionalBuildingHelp() {
    AddReaction("CollectFunctionalBuilding", DropCollectedHelp("FunctionalBuildingHelpMessageNode"));
    AddReaction("CollectPet", DropCollectedHelp("PetHelpMessageNode"));
}

}  // namespace Backend
