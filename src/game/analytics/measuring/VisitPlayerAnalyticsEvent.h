#pragma once

#include <string>

#include "engine/base/Handles.h"
#include "engine/scene/Component.h"
#include "game/server/login/VisitFriendSource.h"

class ZarvoAnalyticsEvent;

/// Times the way into another player's world, or a neighbourhood character's, and reports it when the world is up.
/// The visit under way is one for the whole game; this component only watches the scenes come in.
class VisitPlayerAnalyticsEvent : public Component {
public:
    /// Called as the game starts to leave for the visited world.
    static void StartSession(const std::string& userId, VisitFriendSource source);
    /// For a visit that came to nothing: the next world to come up is not the visited one.
    static void EndSession();
    /// The source of the visit under way, or of the last one.
    static VisitFriendSource FriendSource();
    /// Not yet sent.
    static Ptr<ZarvoAnalyticsEvent> CreateVisitPlayerEvent(double seconds);

    void OnCreated() override;

private:
    void OnSceneLoaded(const std::string& sceneName);
};
