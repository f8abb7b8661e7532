#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Json.h"

class ServerRequest;
class ValidationManager;

/// Watches what is journalled from now on, and makes the journal when the test has none.
class JournalSpy : public Managed {
public:
    JournalSpy();

    ValidationManager* operator->() const;

    /// The requests of the batches that have been closed so far, help batches included.
    const std::vector<Ptr<ServerRequest>>& Requests() const { return requests; }

    /// Both end the open batch, and give what was recorded since either was last called. Entries are without "time".
    std::vector<JsonValue> TakeEntries();
    std::vector<std::string> TakeMethods();

private:
    void OnBatchEnded(ServerRequest* request);

    std::vector<Ptr<ServerRequest>> requests;
    std::vector<JsonValue> entries;
};
