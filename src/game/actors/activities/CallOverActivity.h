#pragma once

#include "game/actors/activities/ActorActivity.h"
#include "game/actors/activities/CellClaim.h"

/// Queue it on the caller, which puts it on the other too. It ends for both at once.
class CallOverActivityDescription : public ActorActivityDescription {
public:
    CallOverActivityDescription(GameActor& calling, GameActor& called, GridPosition calledPosition);

    bool IsCaller(const GameActor& actor) const { return gameActorCalling.Identity() == &actor; }
    GameActor* GetPartnerOf(const GameActor& actor) const;

    bool IsSameActivity(const ActorActivityDescription* other) const override { return other == this; }
    void OnActivityCancelled(GameActor& gameActor) override;
    void OnActivityQueued(GameActor& gameActor) override;

    const Ref<GameActor> gameActorCalling;
    const Ref<GameActor> gameActorCalled;
    const GridPosition gameActorCallingPosition;
    const GridPosition gameActorCalledPosition;

protected:
    ActorActivity* CreateComponent(SceneObject& actorObject) override;

private:
    CellClaim callingCell;
    CellClaim calledCell;
};

/// One actor calls, the other drops everything and appears beside it, and the two have a chat.
class CallOverActivity : public ActorActivity {
protected:
    void StartActivity() override;
    void OnRemoved() override { description->OnActivityCancelled(*gameActor); }

private:
    CallOverActivityDescription& Call() const;
    void QueueCalling(GameActor& called);
    void QueueComing(GameActor& caller);
    void ClearCalledActor();
};
