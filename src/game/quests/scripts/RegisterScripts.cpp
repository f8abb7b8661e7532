/*
 * Makes the script engine known to the game: the record for groups of scripts, the manager, the
 * menus for speech, cinematics and the tutorial's end, and then each family of steps and finders
 * in turn. It only fills registries and runs no script.
 */
#include "game/quests/scripts/RegisterScripts.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/cinematics/CinematicMenu.h"
#include "game/quests/cinematics/TutorialEndMenu.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/speech/ActorSpeech.h"
#include "game/quests/speech/SmallSpeechPanel.h"
#include "game/quests/speech/SpeechBubble.h"
#include "game/quests/speech/SpeechMenu.h"
#include "game/world/ground/GroundManagers.h"

namespace {

/// Players may not skip scripts, so this button leaves any template that still has it.
class SkipScriptButton : public Component {
public:
    // Destroys the whole scene object, not just this component, so the button goes as soon as it
    // is created.
    void OnCreated() override { Destroy(Object()); }
};

void RegisterScriptMenus() {
    RegisterComponent<SpeechMenu>("SpeechMenu");
    RegisterComponent<SpeechMenuContent>("SpeechMenuContent");
    RegisterComponent<SmallSpeechPanel>("SmallSpeechPanel");
    RegisterComponent<ActorSpeech>("ActorSpeech");
    RegisterComponent<SpeechBubble>("SpeechBubble");
    RegisterComponent<CinematicMenu>("CinematicMenu");
    RegisterComponent<CinematicPlayer>("CinematicPlayer");
    RegisterComponent<TutorialEndMenu>("TutorialEndMenu");
    RegisterComponent<TutorialWhatsNextMenu>("TutorialWhatsNextMenu");
    // The name stays registered so that a template that has the button still finds a class, and it
    // is this class that removes it.
    RegisterComponent<SkipScriptButton>("SkipScriptButton");
}

}  // namespace

void RegisterScripts() {
    XmlToTypeMappings::AddMapping<ScriptGroupDescription>("scripts");
    RegisterGroundManager<ScriptManager>("ScriptManager");
    RegisterScriptMenus();
    // Each family registers its own names. A new family needs its call in this list, or scripts
    // cannot use its steps.
    RegisterWaitingSteps();
    RegisterSpeechSteps();
    RegisterStagingSteps();
    RegisterPointingSteps();
    RegisterMenuSteps();
    RegisterInterfaceSteps();
    RegisterWorldSteps();
    RegisterReportingSteps();
    RegisterChainingSteps();
    RegisterCoreFinders();
}
