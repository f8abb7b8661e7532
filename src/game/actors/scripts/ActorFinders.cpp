// How scripts name an actor, and ask whether it is walking.

#include "game/actors/ActorMover.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/actors/characters/menus/CharacterInteractionEntries.h"
#include "game/actors/characters/menus/InteractionVisitorMenu.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/actors/scripts/RegisterActorScripts.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/ui/menus/UIController.h"

namespace Requirements {
namespace {

// Satisfied while the named actor has an ActorMover. The presence of that component is the whole
// test; neither speed nor position is looked at. An actor that cannot be found counts as not
// moving.
class ActorMovingRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.LeadingKind<FindGameActorXmlToTypeMappings>(findGameActorDescription);
        // The finder is mandatory, and an element without any child fails this check.
        fields.Require(static_cast<bool>(fields.Element().FirstChild()), "it needs a finder that names the actor");
    }

    bool IsSatisfied(const RequirementContext* /*context*/) const override {
        const GameActor* actor = FindActor(findGameActorDescription);
        return actor && actor->Object()->Get<ActorMover>();
    }

private:
    Ptr<FindGameActorDescription> findGameActorDescription;
};

}  // namespace
}  // namespace Requirements

namespace {

// Passes null through, so the finders below need no test of their own for a missing character.
GameActor* ActorOf(const SocialCharacterInterface* character) {
    return character ? character->GetGameActor() : nullptr;
}

class FindLocalPlayerGameActorDescription : public FindGameActorDescription {
public:
    GameActor* FindGameActor() const override { return ActorOf(Utils::ActorActivityUtils::GetLocalPlayerCharacter()); }
};

// The attribute takes the id of an avatar description, which is the key of the manager's table,
// and not the id of an actor. An avatar that is owned but has no actor at the moment gives null.
class FindPlayerAvatarActorDescription : public FindGameActorDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("playerAvatarId", actorId);
    }

    GameActor* FindGameActor() const override {
        const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
        return avatars ? avatars->FindPlayerAvatarGameActor(actorId) : nullptr;
    }

private:
    int actorId = 0;
};

// Names a character by a text id, where the avatar and actor finders take numbers.
class FindNpcActorDescription : public FindGameActorDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("npcId", npcId);
    }

    GameActor* FindGameActor() const override { return ActorOf(Utils::ActorActivityUtils::GetCharacter(npcId)); }

private:
    std::string npcId;
};

// Asks the GameActorManager, so it is not limited to avatars or characters. It takes the same kind
// of id as the creating finders below, and makes nothing when the actor is missing.
class FindAnyActorDescription : public FindGameActorDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("actorId", actorId);
    }

    GameActor* FindGameActor() const override {
        const GameActorManager* actors = GameActorManager::Instance();
        return actors ? actors->FindGameActor(actorId) : nullptr;
    }

private:
    int actorId = 0;
};

/// Makes another actor each time it is asked.
class CreateActorDescription : public FindGameActorDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("actorId", actorId);
        fields.Attribute("gridX", cell.x);
        fields.Attribute("gridY", cell.y);
        faceDirection.DeclareFacing(fields);
    }

    // Has side effects although it is const and named a finder: the actor is placed and turned on
    // each call, whether TakeActor made it or found it. Ask once and keep the result if the actor
    // should stay where it goes afterwards. Without a manager or an actor it gives null and places
    // nothing.
    GameActor* FindGameActor() const override {
        GameActor* actor = GameActorManager::Instance() ? TakeActor(*GameActorManager::Instance()) : nullptr;
        if (actor) {
            actor->SetGridPosition(cell);
            faceDirection.Apply(*actor);
        }
        return actor;
    }

protected:
    // The one step that the derived finder replaces; placing and facing stay shared.
    virtual GameActor* TakeActor(GameActorManager& actors) const { return actors.CreateNewGameActor(actorId); }

    int actorId = 0;

private:
    GridPosition cell;
    FaceDirectionDescription faceDirection;
};

/// Moves an actor that exists already to the cell.
class FindOrCreateActorDescription : public CreateActorDescription {
protected:
    // Two calls for actor 1100 make it once and then move that same actor, as long as it still
    // exists. With the base class the second call would make a second actor.
    GameActor* TakeActor(GameActorManager& actors) const override {
        GameActor* existing = actors.FindGameActor(actorId);
        return existing ? existing : CreateActorDescription::TakeActor(actors);
    }
};

// Searches the active menu and what lies beneath it. Gives null when no menu is active or when
// that one holds no InteractionVisitorMenu.
class FindFirstEntrySocialInteractionMenuDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const MenuBase* top = UIController::Instance() ? UIController::Instance()->GetActiveMenu() : nullptr;
        const auto* menu = top ? top->Object()->GetInChildren<InteractionVisitorMenu>() : nullptr;
        return menu ? ObjectOf(menu->FindFirstInteractionEntry()) : nullptr;
    }
};

// Enters the finder under one name in both tables, so that scripts can use it where they want a
// game object as well as where they want an actor.
template <class Finder>
void AddToBothTables(std::string_view name) {
    FindGameObjectXmlToTypeMappings::AddMapping<Finder>(name);
    FindGameActorXmlToTypeMappings::AddMapping<Finder>(name);
}

}  // namespace

// Has to run before scripts that use these names are parsed, since parsing looks the names up in
// these tables. The names are part of the script format, so renaming one here means changing the
// scripts too.
void RegisterActorFinders() {
    AddToBothTables<FindLocalPlayerGameActorDescription>("findLocalPlayerAvatarActor");
    AddToBothTables<FindPlayerAvatarActorDescription>("findPlayerAvatarActor");
    AddToBothTables<FindNpcActorDescription>("findNpcActor");
    AddToBothTables<FindAnyActorDescription>("findAnyActor");
    // The two creating finders go into the actor table alone, so this does not offer them where a
    // script merely looks for a game object.
    FindGameActorXmlToTypeMappings::AddMapping<CreateActorDescription>("createActor");
    FindGameActorXmlToTypeMappings::AddMapping<FindOrCreateActorDescription>("findOrCreateActor");
    // Finds a menu entry and not an actor, hence the object table alone.
    FindGameObjectXmlToTypeMappings::AddMapping<FindFirstEntrySocialInteractionMenuDescription>(
        "findFirstEntrySocialInteractionMenu");
    XmlToTypeMappings::AddMapping<Requirements::ActorMovingRequirement>("actorMovingRequirement");
}
