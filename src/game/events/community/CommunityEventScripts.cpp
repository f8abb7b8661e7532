/*
 * Ties the community event to the game's scripts and action queue. Both game actions work through
 * the shared CommunityEventManager, one by way of the player's own building and the other by way
 * of the end menu, and both report completion even when they do nothing else. The speech step is
 * registered under its script name and fills in the event's name as its text is fetched.
 */
#include "game/events/community/CommunityEventScripts.h"

#include "engine/scene/SceneObject.h"
#include "game/events/community/CommunityEventBuilding.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/menus/CommunityEventResultMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/steps/SpeechSteps.h"

namespace {

/// A speech whose text may name the active event as %event%.
class SpeechCommunityEventScriptDescription : public SpeechScriptDescription {
protected:
    OptionalText GetLocalizedText() override {
        if (!text) {
            return std::nullopt;
        }
        const CommunityEventManager* manager = CommunityEventManager::Instance();
        if (const CommunityEventDescription* active =
                manager ? manager->GetActiveCommunityEventDescription() : nullptr) {
            // The replacement has to be set before the text itself is looked up below.
            Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(active->Name()));
        }
        return Utils::LocalizationUtils::Get(*text);
    }
};

}  // namespace

void StartCommunityEventGameAction::StartGameAction() {
    const CommunityEventManager* manager = CommunityEventManager::Instance();
    // The cast gives null for a building that is not a CommunityEventBuildingLocal, and then no
    // tutorial starts.
    auto* building =
        manager ? dynamic_cast<CommunityEventBuildingLocal*>(manager->communityEventBuilding.Get()) : nullptr;
    if (building && manager->ShouldAutoStartCommunityEvent()) {
        building->StartCommunityEventStartTutorial();
    }
    OnGameActionCompleted();
}

void StopCommunityEventGameAction::StartGameAction() {
    const CommunityEventManager* manager = CommunityEventManager::Instance();
    if (manager && manager->CanStopActiveCommunityEvent()) {
        CommunityEventEndMenu::Create();
    }
    OnGameActionCompleted();
}

void RegisterCommunityEventScripts() {
    ScriptXmlToTypeMappings::AddMapping<SpeechCommunityEventScriptDescription>("speechCommunityEvent");
}
