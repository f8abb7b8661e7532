#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class ServerRequest;

/// Asks the server what is new for a player who records nothing: the server's messages (a friend's help, his
/// favours, the club's inbox) come only with the answer to a batch, so once the journal has been quiet for the server
/// setting `pollFriendsInfoDuration` of play, an empty batch goes to fetch them.
///
/// Only time that the player watches counts: the frames while nothing is open or on its way. Time in the background
/// counts for nothing, and neither does a jump of the clock between two frames, so a game that comes back from its
/// pocket sends its stored batches and nothing more until it has been quiet on screen for the whole period again.
class MessagePoll : public Component {
public:
    /// The most that one frame adds to the quiet; a longer gap is the clock jumping, not the player watching.
    static constexpr double LONGEST_FRAME_SECONDS = 1.0;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;

    /// Seconds of watched quiet so far.
    double QuietSeconds() const { return quietSeconds; }

private:
    void OnBatchEnded(ServerRequest* request);
    void StartOver();
    bool MayAsk() const;

    double quietSeconds = 0;
    std::optional<DateTime> lastFrame;
};
