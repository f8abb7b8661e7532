// The script steps that direct actors.

#include "game/actors/GameActor.h"
#include "game/actors/actions/ActorActionXmlToTypeMappings.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/actors/characters/NpcManager.h"
#include "game/actors/characters/menus/InteractionVisitorMenu.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/actors/scripts/RegisterActorScripts.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/ui/menus/UIController.h"

namespace {

/// Replaces all that an actor is doing. The last child other than <actions> is the finder.
class QueueActionForActorScriptDescription : public InstantScriptDescription {
public:
    // Reading and writing part ways here. Writing hands the finder to Kind, while reading walks
    // the children itself, because the finder can have any registered name and stand before or
    // after the actions.
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("immediateStart", immediateStart);
        fields.Kinds<ActorActionXmlToTypeMappings>("actions", actorActions);
        if (!fields.IsReading()) {
            fields.Kind<FindGameActorXmlToTypeMappings>(findGameActorDescription);
            return;
        }
        for (const XmlElement& child : fields.Element().Children()) {
            // The actions were read above and are not a finder. With the children actions,
            // findNpcActor and findAnyActor, both finders are parsed and findAnyActor is kept.
            if (child.Name() != "actions") {
                findGameActorDescription = FindGameActorXmlToTypeMappings::ParseXmlElement(child);
            }
        }
    }

protected:
    void Run() override {
        // The finder is asked on each run, so createActor here makes a new actor every time the
        // step runs.
        GameActor* actor = FindActor(findGameActorDescription);
        if (!actor) {
            return;
        }
        // Both clearings come before the queueing. Done later they would remove the new actions as
        // well, and without them the new actions would wait behind the old ones.
        actor->RemoveAllActivities();
        actor->RemoveAllActions(/*includeCurrentAction=*/true);
        for (ActorActionDescription* action : actorActions) {
            actor->QueueAction(action);
        }
        // Without the flag the actions are only queued, and this step leaves it to the actor when
        // the first of them begins.
        if (immediateStart) {
            actor->TryToStartNextActionInQueue();
        }
    }

private:
    bool immediateStart = false;
    std::vector<Ptr<ActorActionDescription>> actorActions;
    Ptr<FindGameActorDescription> findGameActorDescription;
};

/// Lets the player's pending rewards fly out of an actor.
class ShowPendingLootRewardsAnimationScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        // Declared ahead of the base fields, so the finder is dealt with before anything that the
        // base declares.
        fields.LeadingKind<FindGameActorXmlToTypeMappings>(findGameActorDescription);
        ScriptDescription::DeclareFields(fields);
    }

protected:
    void Run() override {
        // Without an actor the pending rewards are not even asked for, and the script goes on.
        if (const GameActor* actor = FindActor(findGameActorDescription)) {
            Rewardlet::CreateFromRewards(MainController::GetLocalPlayer()->GetPendingLootRewards(), actor->Object());
        }
    }

private:
    Ptr<FindGameActorDescription> findGameActorDescription;
};

// Looks for the local player's character on each frame and finishes once there is one. It has no
// time limit, so the step lasts for as long as the character is missing.
class WaitLocalPlayerAvatarInitializedScript : public ScriptBehaviour {
public:
    void OnFrame() override {
        if (Utils::ActorActivityUtils::GetLocalPlayerCharacter()) {
            Finish();
        }
    }
};

class WaitLocalPlayerAvatarInitializedScriptDescription : public ScriptDescription {
protected:
    // Unlike the instant steps here, this one hands back a behaviour under the parent, which ends
    // the step itself by calling Finish.
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        return AddBehaviour<WaitLocalPlayerAvatarInitializedScript>(parent);
    }
};

// Adds an interaction to the visitor menu that is open at that moment. If the active menu holds
// none, the step does nothing and does not keep the id for a later menu.
class InsertCharacterInteractionScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("characterInteractionId", characterInteractionId);
    }

protected:
    void Run() override {
        // Needs a UIController to exist, but copes with there being no active menu.
        const MenuBase* top = UIController::Instance()->GetActiveMenu();
        if (auto* menu = top ? top->Object()->GetInChildren<InteractionVisitorMenu>() : nullptr) {
            menu->InsertInteraction(characterInteractionId);
        }
    }

private:
    int characterInteractionId = 0;
};

// Needs the NpcManager to exist when the step runs, as does its counterpart below.
class CreatePedestriansScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { NpcManager::Instance()->CreatePedestrians(); }
};

class RemovePedestriansScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { NpcManager::Instance()->RemovePedestrians(); }
};

// Reaches the first avatar that has an actor, and no others. The setting goes to the behaviour of
// that actor, so one that is built later does not get it from this step. Without an actor, or
// without an AvatarBehaviour on it, nothing happens.
class DisablePlayerAvatarRandomStartScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        const GameActor* actor = PlayerAvatarManager::Instance()->GetFirstUnlockedPlayerAvatarGameActor();
        if (auto* avatar = actor ? actor->Object()->Get<AvatarBehaviour>() : nullptr) {
            avatar->SetRandomStart(false);
        }
    }
};

}  // namespace

// Ties the element names in scripts to the classes above. It must run before such scripts are
// parsed, and a step that is missing here cannot be named in a script through this table.
void RegisterActorSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<QueueActionForActorScriptDescription>("queueActionForActor");
    Steps::AddMapping<ShowPendingLootRewardsAnimationScriptDescription>("showPendingLootRewardsAnimation");
    Steps::AddMapping<WaitLocalPlayerAvatarInitializedScriptDescription>("waitLocalPlayerAvatarInitialized");
    Steps::AddMapping<InsertCharacterInteractionScriptDescription>("insertCharacterInteraction");
    Steps::AddMapping<CreatePedestriansScriptDescription>("createPedestrians");
    Steps::AddMapping<RemovePedestriansScriptDescription>("removePedestrians");
    Steps::AddMapping<DisablePlayerAvatarRandomStartScriptDescription>("disablePlayerAvatarRandomStart");
}
