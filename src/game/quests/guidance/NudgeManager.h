#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class Nudge;
class NudgesDescription;

/// Waits a while, picks the most important nudge that applies, and offers it through the HUD until the player answers
/// or it no longer applies. Every offer counts against the nudge's limit, however it ends. Nothing of it is saved.
class NudgeManager : public Utils::SingletonBehaviour<NudgeManager> {
public:
    static constexpr float REQUIREMENT_CHECK_FREQUENCY = 1.0f;

    /// After the first delay of the game data.
    void TryStartNudge();
    /// Drops what runs, and looks for a nudge after that many seconds, unless the player has switched nudges off. A
    /// nudge on offer stays so until the search replaces it.
    void TryStartNudge(float delay);
    /// The player said yes: queues the nudge's script, unless the nudge no longer applies or one already waits. Then
    /// the nudge is withdrawn, and false comes back.
    bool TryShowNudge();
    /// Ends the offer, and stops the search too.
    void RemoveActiveNudge();
    /// Ends the offer, and looks again after the cool-down.
    void ResetNudges();

    /// Null while nothing is offered.
    Nudge* ActiveNudge() const { return activeNudge; }
    /// Null when the game data has none.
    const NudgesDescription* GetNudgesDescription();

    void OnCreated() override;

    Event<> NudgeActiveEvent;
    Event<> NudgeUpdateEvent;
    /// With whether the nudge was played to its end.
    Event<bool> NudgeInactiveEvent;

private:
    Task SelectNudge(float delay);
    Task CheckActiveNudge();

    std::vector<Ptr<Nudge>> allNudges;
    Ptr<Nudge> activeNudge;
    Ptr<NudgesDescription> nudgesDescription;
};
