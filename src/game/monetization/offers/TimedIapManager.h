#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class TimedIapDescription;

namespace Item {
class GameActorItem;
}

/// Knows the timed offers of this platform, and announces once those that open by themselves.
class TimedIapManager : public Utils::SingletonBehaviour<TimedIapManager> {
public:
    /// In the order of the game data, looked up once.
    const std::vector<Ptr<TimedIapDescription>>& TimedIapDescriptions();
    const std::vector<Ptr<TimedIapDescription>>& ShownTimedIapDescriptions() const { return shownTimedIapDescriptions; }
    bool IsShown(const TimedIapDescription* offer) const;

    void RegisterTimedIapShown(TimedIapDescription* offer);
    /// Queues the announcement of each available offer that opens by itself and has not been announced.
    void ShowTimedIaps();

    /// The ids in the preference, each followed by a comma; what is not a number is left out.
    static std::vector<int> ParseShownTimedIaps(const std::string& value);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ListenToGender(Item::GameActorItem* avatar);
    void OnAvatarCreated(Item::GameActorItem* avatar);

    std::vector<Ptr<TimedIapDescription>> timedIapDescriptions;
    bool hasDescriptions = false;
    std::vector<Ptr<TimedIapDescription>> shownTimedIapDescriptions;
    Ptr<Item::GameActorItem> listenedAvatar;
    bool isListening = false;
};
