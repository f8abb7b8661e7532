#pragma once

#include "engine/base/Handles.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class DelayGiftItem;

namespace Item {
class BaseItem;
}

/// Shows the player's delayed gift at log-in when it has not been started or is ready, and any new one as it arrives.
/// It stands in the scene "main".
class DelayGiftManager : public Utils::SingletonBehaviour<DelayGiftManager> {
public:
    static constexpr int SCRIPT_GROUP_ID = 301010;

    void OnStarted() override;
    void OnDestroyed() override;

    void TryShowNextDelayGift();

private:
    static void QueueShow(DelayGiftItem* gift);
    void OnItemAdded(Item::BaseItem* item, int count);
    void OnClaimed(DelayGiftItem* gift);
    void StopListeningToGift();

    /// The gift outlives the scene, so it must not call back a manager that is gone.
    Ptr<DelayGiftItem> listenedGift;
};
