#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/assets/ObjectPool.h"
#include "game/foundation/utils/RandomUtils.h"

class GameActor;
class SeasonActorDescription;

/// Reusable actors of one kind. Destroying one of them brings it back here.
class GameActorPool : public Utils::ObjectPool<Ref<GameActor>> {
public:
    explicit GameActorPool(int gameActorId) : gameActorId(gameActorId) {}

protected:
    Ref<GameActor> CreateNewObject() override;
    void DestroyObject(Ref<GameActor> actor) override;
    void ActivateObject(Ref<GameActor> actor) override;
    void DeactivateObject(Ref<GameActor> actor) override;

private:
    int gameActorId;
};

/// Tells which pool its actor belongs to.
class GameActorPoolElement : public Component {
public:
    void OnDestroyed() override;

    Ref<GameActorPool> gameActorPool;
};

/// The pool of one of a season's characters, with that one's weight.
class NpcActorPool : public GameActorPool, public Utils::Weightable {
public:
    explicit NpcActorPool(SeasonActorDescription* seasonActor);

    int GetWeight() const override;

private:
    Ptr<SeasonActorDescription> seasonActorDescription;
};
