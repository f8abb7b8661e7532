#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class ServerRequest;

/// Asks the server what is new for a player who records nothing: the server's messages (a friend's help, his
/// favours, the club's inbox) come only with the answer to a batch, so once the journal has sent none for the server
/// setting `pollFriendsInfoDuration`, an empty batch goes to fetch them. It waits while a batch is open or a request is
/// on its way, and while the journal is disabled or there is no session.
class MessagePoll : public Component {
public:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void OnBatchEnded(ServerRequest* request);
    bool MayAsk() const;

    std::optional<DateTime> lastBatchTime;
};
