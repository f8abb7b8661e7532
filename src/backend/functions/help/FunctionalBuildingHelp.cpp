#include "backend/functions/help/FunctionalBuildingHelp.h"

#include "backend/Handlers.h"

namespace Backend {
namespace {

bool IsBuildingHelp(const JsonValue& message) {
    return message["_t"] == JsonValue("FunctionalBuildingHelpMessageNode");
}

void DropCollectedHelp(Call& call, const JsonValue& command) {
    call.Caller().RemoveMessages(
        [&](const JsonValue& message) { return IsBuildingHelp(message) && message["uid"] == command["uid"]; });
}

}  // namespace

void RegisterFunctionalBuildingHelp() {
    AddReaction("CollectFunctionalBuilding", DropCollectedHelp);
}

}  // namespace Backend
