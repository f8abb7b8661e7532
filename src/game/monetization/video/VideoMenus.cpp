/*
 * Offers a video to the player from a tutorial script and follows it to its end. The script step
 * creates the offer menu and waits on its MenuBase; a play click first opens the warning menu, and
 * a yes there starts the player through YoutubePlayerManager. The manager's finished and stopped
 * events lead back to Close, which deactivates the offer. OnDisabled then drops the event
 * subscriptions and destroys the menu, so cleanup belongs there and not in the click handlers.
 */
#include "game/monetization/video/VideoMenus.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/monetization/video/YoutubePlayerManager.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/TutorialStepAnalyticsUtils.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "sdk/device/Device.h"
#include "sdk/video/VideoSitePlayer.h"

VideoBillboardWarningConfirmMenu* VideoBillboardWarningConfirmMenu::Create(std::function<void(bool confirmed)> answer) {
    UIController* controller = UIController::Instance();
    // A missing controller and a menu that could not be created end in the same null return, and
    // the answer callback is then dropped without being called.
    auto* menu = controller ? controller->CreateMenu<VideoBillboardWarningConfirmMenu>(MENU_PREFAB_NAME) : nullptr;
    if (!menu) {
        return nullptr;
    }
    menu->Show(std::move(answer));
    // The labels come from the prefab's fields, so the reference is tested and a prefab without
    // them still gives a working menu.
    if (menu->youtubeWarningLabels) {
        menu->youtubeWarningLabels->SetActive(true);
    }
    return menu;
}

void VideoBillboardWarningConfirmMenu::DeclareFields(Fields& fields) {
    ConfirmMenu::DeclareFields(fields);
    fields.Add("youtubeWarningLabels", youtubeWarningLabels);
}

// Being disabled counts as being closed, so the menu object is destroyed here. While the game is
// not playing, nothing is destroyed by hand.
void VideoBillboardWarningConfirmMenu::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

PlayYoutubeVideoMenu* PlayYoutubeVideoMenu::Create(const Template& menuTemplate, const std::string& videoId,
                                                   const std::string& playTutorialStep,
                                                   const std::string& skipTutorialStep) {
    UIController* controller = UIController::Instance();
    // A missing controller takes the same path, and logs the same message, as a template without a
    // source.
    if (!controller || !menuTemplate.Source()) {
        Log::Warning("There is no video menu \"{}\"", menuTemplate.Path());
        return nullptr;
    }
    auto* menu = controller->CreateMenu<PlayYoutubeVideoMenu>(menuTemplate);
    if (menu) {
        menu->Show(videoId, playTutorialStep, skipTutorialStep);
    }
    return menu;
}

void PlayYoutubeVideoMenu::DeclareFields(Fields& fields) {
    // Handlers are bound by these strings, so data that names an operation does not follow a
    // rename of the method.
    fields.Operation("OnPlayClick", &PlayYoutubeVideoMenu::OnPlayClick);
    fields.Operation("OnNoClick", &PlayYoutubeVideoMenu::OnNoClick);
}

void PlayYoutubeVideoMenu::Show(const std::string& videoId, const std::string& playStep, const std::string& skipStep) {
    // Nothing plays yet: the values are kept for the clicks. An empty step name means that no
    // analytics event is sent for that choice.
    youtubeId = videoId;
    playTutorialStep = playStep;
    skipTutorialStep = skipStep;
}

void PlayYoutubeVideoMenu::OnPlayClick() {
    // The answer can come after this menu is gone. The callback therefore holds a Ref and not a
    // bare pointer, and a late answer is ignored.
    VideoBillboardWarningConfirmMenu::Create([self = Ref<PlayYoutubeVideoMenu>(this)](bool confirmed) {
        if (self) {
            self->OnWarningAnswered(confirmed);
        }
    });
}

// A refusal sends no event and does not call Close, so the offer stays up and the player can still
// choose either button. A missing player manager is treated the same way.
void PlayYoutubeVideoMenu::OnWarningAnswered(bool confirmed) {
    YoutubePlayerManager* player = YoutubePlayerManager::instance();
    if (!confirmed || !player) {
        return;
    }
    if (!playTutorialStep.empty()) {
        TutorialStepAnalyticsUtils::SendTutorialStepAnalyticsEvent(playTutorialStep);
    }
    // Both subscriptions are made before the player starts, so that a report cannot arrive with
    // nobody listening.
    player->YoutubeVideoFinishedEvent.Subscribe(this, &PlayYoutubeVideoMenu::OnVideoFinished);
    player->YoutubeVideoStoppedEvent.Subscribe(this, &PlayYoutubeVideoMenu::OnVideoStopped);
    player->Create(youtubeId);
}

void PlayYoutubeVideoMenu::OnNoClick() {
    if (!skipTutorialStep.empty()) {
        TutorialStepAnalyticsUtils::SendTutorialStepAnalyticsEvent(skipTutorialStep);
    }
    Close();
}

void PlayYoutubeVideoMenu::OnVideoFinished() {
    Close();
}

// Closes the offer however much was seen. Text that could not be parsed also arrives as 0: a
// report of "abc" opens the site's page, while "0.4" just closes the menu.
void PlayYoutubeVideoMenu::OnVideoStopped(float playedFraction) {
    // A video that never started may not play in the player: the site's own page may.
    if (playedFraction == 0) {
        Device::Current().OpenUrl(YoutubePlayerManager::WatchPageUrl(youtubeId));
    }
    Close();
}

// Deactivates without destroying; the destruction is left to OnDisabled, which handles every way
// of being disabled alike.
void PlayYoutubeVideoMenu::Close() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

// The manager is shared, so a subscription left behind would refer to a destroyed menu. Without a
// manager there is nothing to detach from.
void PlayYoutubeVideoMenu::Unsubscribe() {
    if (YoutubePlayerManager* player = YoutubePlayerManager::instance()) {
        player->YoutubeVideoFinishedEvent.UnsubscribeAll(this);
        player->YoutubeVideoStoppedEvent.UnsubscribeAll(this);
    }
}

void PlayYoutubeVideoMenu::OnDisabled() {
    // This stands before the playing check so that the subscriptions are dropped even when the
    // menu is not destroyed below.
    Unsubscribe();
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

namespace {

/// <createPlayYoutubeVideoMenu>: offers a video whose id is a text of the game, and waits until the menu closes.
class CreatePlayYoutubeVideoMenuScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("prefab", prefab);
        // Holds a localisation token and not a video id, so each language can have its own video.
        fields.Attribute("youtubeIdToken", youtubeIdToken);
        fields.Attribute("playTutorialStep", playTutorialStep);
        fields.Attribute("skipTutorialStep", skipTutorialStep);
    }

    std::string prefab;
    std::string youtubeIdToken;
    std::string playTutorialStep;
    std::string skipTutorialStep;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class CreatePlayYoutubeVideoMenuScript : public WaitForMenuScript {
public:
    void OnStarted() override {
        const auto* step = GetDescription<CreatePlayYoutubeVideoMenuScriptDescription>();
        const PlayYoutubeVideoMenu* menu =
            PlayYoutubeVideoMenu::Create(Template(step->prefab), Utils::LocalizationUtils::Get(step->youtubeIdToken),
                                         step->playTutorialStep, step->skipTutorialStep);
        // The wait target is set before the base class starts. If the menu could not be created,
        // the target is null.
        WaitFor(menu ? menu->GetMenuBase() : nullptr);
        WaitForMenuScript::OnStarted();
    }
};

// Defined outside the class because the script type it adds is declared later and itself reads
// this description.
ScriptBehaviour* CreatePlayYoutubeVideoMenuScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<CreatePlayYoutubeVideoMenuScript>(parent);
}

}  // namespace

void RegisterVideoMenus() {
    RegisterComponent<YoutubePlayerManager>("YoutubePlayerManager");
    RegisterComponent<VideoBillboardWarningConfirmMenu>("VideoBillboardWarningConfirmMenu");
    RegisterComponent<PlayYoutubeVideoMenu>("PlayYoutubeVideoMenu");
    RegisterComponent<PretendVideoCard>("PretendVideoCard");
    ScriptXmlToTypeMappings::AddMapping<CreatePlayYoutubeVideoMenuScriptDescription>("createPlayYoutubeVideoMenu");
}
