/*
 * Takes a batch of commands from a game, checks its shape and size, adds it to the caller's
 * journal and runs the reactions to its commands. The checks come before anything is stored, so a
 * refused batch leaves neither a journal row nor a reaction behind. The handler then answers with
 * the caller's messages, if they have changed.
 */
#include "backend/functions/journal/ProcessValidationBatch.h"

#include <algorithm>

#include "backend/Handlers.h"
#include "backend/functions/TypedTexts.h"
#include "backend/store/Checkpoint.h"

namespace Backend {
namespace {

JsonValue ProcessValidationBatch(Call& call) {
    // Comes before the look at the messages, since a reaction to one of the commands may change
    // them.
    AcceptBatch(call, call.parameters);
    JsonValue answer = JsonValue::Object();
    // They replace the game's own list and interrupt the avatar, so they are not sent without need.
    if (call.Caller().TakeMessagesChanged()) {
        answer.Set("messages", call.Caller().Messages());
    }
    return answer;
}

bool IsWellFormed(const JsonValue& parameters) {
    // An empty array passes as well, as it has no entry that could fail.
    const auto isCommand = [](const JsonValue& entry) { return entry["method"].IsString(); };
    return parameters["start"].IsInteger() && parameters["batch"].IsArray() &&
           std::ranges::all_of(parameters["batch"].Items(), isCommand);
}

bool IsWithinBounds(const JsonValue& parameters) {
    return parameters["batch"].Size() <= kMostCommandsInABatch;
}

}  // namespace

bool IsBatch(const JsonValue& parameters) {
    return IsWellFormed(parameters) && IsWithinBounds(parameters);
}

void RequireBatch(const JsonValue& parameters) {
    if (!IsWellFormed(parameters)) {
        throw Refusal(Errors::kBadRequest, "The batch is malformed");
    }
    if (!IsWithinBounds(parameters)) {
        throw Refusal(Errors::kTooLarge, "The batch holds more commands than a game sends at once");
    }
}

void AcceptBatch(Call& call, const JsonValue& parameters) {
    RequireBatch(parameters);
    // A row for each question would grow the journal by the day with nothing to replay.
    if (IsEmptyBatch(parameters)) {
        return;
    }
    // False for a batch that the journal already holds, so a retried request does not run the
    // reactions a second time.
    if (call.Caller().AddBatch(parameters)) {
        for (const JsonValue& command : parameters["batch"].Items()) {
            RunReactions(call, command);
        }
    }
}

void RegisterJournalFunctions() {
    AddFunction("ProcessValidationBatch", "", Access::RetryableSession, ProcessValidationBatch);
    RegisterTypedTextReactions();
}

}  // namespace Backend
