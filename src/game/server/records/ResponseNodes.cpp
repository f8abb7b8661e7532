/*
 * Lists the JSON fields of the server's answers and registers their classes. Answers share the
 * time, error and instruction of ServerResponseNode, so each derived answer declares those first
 * and then adds its own payload. Errors appear both as the error of a whole answer and as the list
 * in a help result.
 */
#include "game/server/records/ResponseNodes.h"

#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/RecordFields.h"

void ServerErrorNode::DeclareFields(RecordFields& fields) {
    fields.Add("serviceCode", serviceCode);
    fields.Add("methodCode", methodCode);
    fields.Add("errorCode", errorCode);
    fields.Add("message", message);
}

OptionalText ServerErrorNode::CompositeCode() const {
    // A missing key leaves its code at 0, so service 1 and method 5 without an error code give no
    // composite instead of "1-5-0".
    if (serviceCode < 1 || methodCode < 1 || errorCode < 1) {
        return std::nullopt;
    }
    return std::to_string(serviceCode) + "-" + std::to_string(methodCode) + "-" + std::to_string(errorCode);
}

void GuildGiftHelpSuccessNode::DeclareFields(RecordFields& fields) {
    HelpSuccessNode::DeclareFields(fields);
    fields.Add("itemId", itemId);
    fields.Add("donated", donated);
}

void ServerInstructionNode::DeclareFields(RecordFields& fields) {
    fields.Add("requestRestartClient", requestRestartClient);
}

void ServerResponseNode::DeclareFields(RecordFields& fields) {
    fields.Add("serverResponseTime", serverResponseTime);
    // Left out on writing while null, and left null on reading when the key is missing, which is
    // how success shows.
    fields.Add("error", error);
    fields.Add("instruction", instruction);
}

void InventoryResultNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    // Creating the player record needs the full LocalPlayerNode class; the header only forward
    // declares it.
    fields.Add("result", result);
    // An answer without this key keeps 0, which counts as current.
    fields.Add("balanceVersion", balanceVersion);
    fields.Add("sessionToken", sessionToken);
    fields.Add("sandbox", sandbox);
}

void LoginResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("analyticsId", analyticsId);
    fields.Add("installationId", installationId);
    fields.Add("sessionToken", sessionToken);
    fields.Add("userId", userId);
}

void OtherAccountResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("other", other);
    fields.Add("firstName", firstName);
    fields.Add("lastName", lastName);
    fields.Add("level", level);
    fields.Add("coins", coins);
    fields.Add("cash", cash);
    fields.Add("updateTime", updateTime);
    fields.Add("userId", userId);
}

void ValidationResultNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    // A missing key and an empty array differ: the first leaves the list untouched, the second
    // reads as a list with no messages.
    fields.Add("messages", messages);
}

void HelpResultNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("errors", errors);
    // The elements are of the abstract HelpSuccessNode type, so each must be one of its derived
    // classes.
    fields.Add("successes", successes);
}

void RegisterResponseNodes() {
    RegisterRecord<ServerErrorNode>("ServerErrorNode");
    RegisterRecord<ServerInstructionNode>("ServerInstructionNode");
    RegisterRecord<ServerResponseNode>("ServerResponseNode");
    // The second argument must be the direct base. The compiler checks just that it is some base,
    // so naming a more distant ancestor would still compile.
    RegisterRecord<InventoryResultNode, ServerResponseNode>("InventoryResultNode");
    RegisterRecord<LoginResponseNode, ServerResponseNode>("LoginResponseNode");
    RegisterRecord<OtherAccountResponseNode, ServerResponseNode>("OtherAccountResponseNode");
    RegisterRecord<ValidationResultNode, ServerResponseNode>("ValidationResultNode");
    // Its constructor is protected, so RegisterRecord stores no creator for it. It is registered
    // as the base of the three help classes below.
    RegisterRecord<HelpSuccessNode>("HelpSuccessNode");
    RegisterRecord<FoodTruckHelpSuccessNode, HelpSuccessNode>("FoodTruckHelpSuccessNode");
    RegisterRecord<FunctionalBuildingHelpSuccessNode, HelpSuccessNode>("FunctionalBuildingHelpSuccessNode");
    RegisterRecord<GuildGiftHelpSuccessNode, HelpSuccessNode>("GuildGiftHelpSuccessNode");
    RegisterRecord<HelpResultNode, ServerResponseNode>("HelpResultNode");
}
