#pragma once

/// While one of these lives, the player is in the middle of a change, and must not be written down as he stands.
/// It matters where the change can start a script group, since that opens an atomic batch.
class ActionInProgress {
public:
    ActionInProgress();
    ActionInProgress(const ActionInProgress&) = delete;
    ActionInProgress& operator=(const ActionInProgress&) = delete;
    ~ActionInProgress();

    static bool Exists();
};
