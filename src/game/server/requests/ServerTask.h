#pragma once

#include "engine/base/Handles.h"
#include "engine/base/Text.h"

#include <utility>

/// The outcome of one call of the server. Both texts are none while it is under way.
class ServerTask : public Managed {
public:
    /// The response's body, which a failed call may have too.
    const OptionalText& Result() const { return result; }
    /// Why the call failed: the network, or an HTTP error status.
    const OptionalText& Error() const { return error; }

    bool IsCompleted() const { return result || error; }
    bool IsFaulted() const { return error && !error->empty(); }

    void Complete(OptionalText newResult, OptionalText newError) {
        result = std::move(newResult);
        error = std::move(newError);
    }

private:
    OptionalText result;
    OptionalText error;
};
