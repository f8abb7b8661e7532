#include "backend/functions/help/FoodTruckHelp.h"

#include "backend/Handlers.h"

namespace Backend {
namespace {

bool IsTruckHelp(const JsonValue& message) {
    return message["_t"] == JsonValue("FoodTruckHelpMessageNode");
}

void DropAllHelp(Call& call, const JsonValue& /*command*/) {
    call.Caller().RemoveMessages(IsTruckHelp);
}

void DropAcceptedHelp(Call& call, const JsonValue& command) {
    call.Caller().RemoveMessages(
        [&](const JsonValue& message) { return IsTruckHelp(message) && message["index"] == command["index"]; });
}

}  // namespace

void RegisterFoodTruckHelp() {
    AddReaction("AcceptFoodTruckOrderIngredientHelp", DropAcceptedHelp);
    AddReaction("CompleteAndCreateFoodTruckOrder", DropAllHelp);
    AddReaction("CreateSubsequentFoodTruckOrder", DropAllHelp);
}

}  // namespace Backend
