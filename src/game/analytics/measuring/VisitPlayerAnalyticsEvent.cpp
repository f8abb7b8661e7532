/*
 * Times the trip to a visited world and sends one analytics event when it has loaded. StartSession
 * puts a running stopwatch, the user's id and the source into a shared session. The component
 * listens for loaded scenes, and the first to come in once loading is over takes the stopwatch out
 * and sends the event. EndSession drops the stopwatch, so nothing is sent.
 */
#include "game/analytics/measuring/VisitPlayerAnalyticsEvent.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/base/Stopwatch.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"

namespace {

struct VisitSession {
    // Empty when no visit is waiting to be reported. The id and source are not cleared with it, so
    // FriendSource still answers after the event has gone out.
    std::optional<Stopwatch> sessionStopwatch;
    std::string visitedUserId;
    VisitFriendSource friendSource = VisitFriendSource::Other;
};

VisitSession& Session() {
    return PerRun<VisitSession>();
}

}  // namespace

void VisitPlayerAnalyticsEvent::StartSession(const std::string& userId, VisitFriendSource source) {
    // Replaces the whole session, so a second start before arrival begins the time again and only
    // the later visit is reported.
    Session() = {Stopwatch::StartNew(), userId, source};
}

void VisitPlayerAnalyticsEvent::EndSession() {
    Session().sessionStopwatch.reset();
}

VisitFriendSource VisitPlayerAnalyticsEvent::FriendSource() {
    return Session().friendSource;
}

Ptr<ZarvoAnalyticsEvent> VisitPlayerAnalyticsEvent::CreateVisitPlayerEvent(double seconds) {
    using Parameter = AnalyticsEventParameter;
    const VisitSession& session = Session();
    auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::visitPlayer, MainController::GetLocalPlayer());
    event->AddParam(Parameter::friendID, AnalyticsEventUtils::GetFriendIdParameterValue(session.visitedUserId));
    event->AddParam(Parameter::loadTime, seconds);
    // May be null, in which case both relationship flags are false and the status is Stranger.
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    const std::vector<std::string> guild = FriendManager::Instance().GetGuildPlayerIds();
    event->AddParam(Parameter::bookmarkedFriend,
                    relationships && relationships->TryGetRelationship(session.visitedUserId) != nullptr);
    event->AddParam(Parameter::relationshipStatus, relationships ? relationships->GetStatusName(session.visitedUserId)
                                                                 : EnumName(VisitFriendType::Stranger));
    event->AddParam(Parameter::visitSource, EnumName(session.friendSource));
    event->AddParam(Parameter::socialNetworkFriend,
                    relationships && relationships->IsSocialNetworkFriend(session.visitedUserId));
    event->AddParam(Parameter::neighborhoodFriend, std::ranges::find(guild, session.visitedUserId) != guild.end());
    return event;
}

void VisitPlayerAnalyticsEvent::OnCreated() {
    Scenes::LoadedEvent().Subscribe(this, &VisitPlayerAnalyticsEvent::OnSceneLoaded);
}

void VisitPlayerAnalyticsEvent::OnSceneLoaded(const std::string& /*sceneName*/) {
    std::optional<Stopwatch>& stopwatch = Session().sessionStopwatch;
    // While the game is still loading the stopwatch is left running for a later scene: with an
    // interim scene at 2 s and the world at 7 s, one event goes out with 7.
    if (MainController::IsLoading() || !stopwatch || !stopwatch->IsRunning()) {
        return;
    }
    // Emptied as it is read, so the next scene to load finds no stopwatch and the visit is not
    // reported twice.
    const double seconds = std::exchange(stopwatch, std::nullopt)->Seconds();
    CreateVisitPlayerEvent(seconds)->Send();
}
