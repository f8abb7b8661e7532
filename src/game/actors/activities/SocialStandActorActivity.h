#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"
#include "game/actors/animation/TriggerDescription.h"

class AvatarBehaviour;
class LocalPlayer;
class SocialCharacterInterface;

/// One of two actors who meet.
struct SocialInteractor {
    Ref<GameActor> gameActor;
    /// When there is none, whoever starts first chooses for both.
    std::optional<GridPosition> position;
    Ptr<TriggerDescription> triggerDescription;
    bool canUseTeleportation = false;
};

/// Queue it on the initiator, which puts it at the front of the receiver's queue.
class SocialStandActorActivityDescription : public ActorActivityDescription {
public:
    SocialStandActorActivityDescription(SocialInteractor initiator, SocialInteractor receiver);

    SocialInteractor& GetSocialInteractor(const GameActor& actor);
    SocialInteractor& GetOtherSocialInteractor(const GameActor& actor);

    int Priority() const override;
    bool IsSameActivity(const ActorActivityDescription* other) const override;
    void OnActivityCancelled(GameActor& gameActor) override;
    void OnActivityQueued(GameActor& gameActor) override;

    SocialInteractor initiator;
    SocialInteractor receiver;
    /// Only a pet reports.
    bool sendAnalyticsEvent = false;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// Two actors walk to neighbouring cells, and play the two halves of an animation face to face. When one is called
/// away, the other stops too.
class SocialStandActorActivity : public ActorActivity {
public:
    /// Both give null when there is no partner, no answer to the trigger or no room.
    static Ptr<SocialStandActorActivityDescription> TryCreateActivity(GameActor& initiator, GameActor& receiver,
                                                                      TriggerDescription* trigger,
                                                                      bool canUseTeleportation);
    static Ptr<SocialStandActorActivityDescription> TryCreateActivity(LocalPlayer* player, AvatarBehaviour& initiator,
                                                                      DateTime now, TriggerRequest request);

    bool HasInteractionStarted() const;
    GameActor* GetSocialPartner() const override;

protected:
    void StartActivity() override;
    void OnRemoved() override;

private:
    SocialStandActorActivityDescription& Meeting() const;
    void Finish();

    CellClaim ownCell;
    CellClaim partnerCell;
    bool isLastAction = false;
};

class WelcomeFriendActivityDescription : public SocialStandActorActivityDescription {
public:
    using SocialStandActorActivityDescription::SocialStandActorActivityDescription;

    int Priority() const override;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;
};

/// A friend who has just arrived greets the host, who comes over to him.
class WelcomeFriendActivity : public SocialStandActorActivity {
public:
    static Ptr<WelcomeFriendActivityDescription> TryCreateWelcomeActivity(const SocialCharacterInterface& initiator,
                                                                          const SocialCharacterInterface& receiver);
};

/// The same meeting, ahead of everything else.
class QuestInteractionActivityDescription : public SocialStandActorActivityDescription {
public:
    explicit QuestInteractionActivityDescription(const SocialStandActorActivityDescription& meeting)
        : SocialStandActorActivityDescription(meeting.initiator, meeting.receiver) {}

    int Priority() const override;
};
