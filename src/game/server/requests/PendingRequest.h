#pragma once

#include <string>

#include "engine/base/Handles.h"

class ServerRequest;

/// One slot of the preferences, in which an unanswered request waits for the next log-in.
class PendingRequest {
public:
    static constexpr const char* TYPE_KEY = "type";
    static constexpr const char* DATA_KEY = "data";

    explicit PendingRequest(std::string keyPrefix);

    /// Writes the three ids into the request, and the request into the slot.
    void Store(ServerRequest& request, int sessionId, int requestId, int originalRequestId) const;
    /// The request, marked as pending. Null when the slot holds something else.
    Ptr<ServerRequest> Retrieve() const;
    bool IsStored() const;
    void Delete() const;

private:
    std::string GetTypeKey() const { return keyPrefix + "." + TYPE_KEY; }
    std::string GetDataKey() const { return keyPrefix + "." + DATA_KEY; }

    std::string keyPrefix;
};
