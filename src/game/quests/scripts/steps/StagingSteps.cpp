// Steps that set the stage: the camera, fades, cinematics and music. The group goes on while they play.

#include "engine/audio/Sound.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/audio/BgMusicPlayer.h"
#include "game/foundation/audio/BgMusicZoneManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/PlayCameraAnimationGameAction.h"
#include "game/quests/cinematics/CinematicMenu.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

// Both the ground and its camera must exist, as neither is checked: the camera steps can run only
// while a town is loaded.
MoveCamera& WorldCamera() {
    return *GameGround::Instance()->GetMoveCamera();
}

/// An attribute of the form RRGGBB.
class HexColor {
public:
    // Leaving the attribute out is valid. One that is present must parse, or the requirement fails
    // while the fields are declared.
    void Declare(XmlFields& fields, std::string_view name) {
        fields.Attribute(name, digits);
        fields.Require(!digits || Color::FromHex(*digits), "a colour is six hexadecimal digits");
    }

    // Falls back to `absent` both when there is no attribute and when its digits do not parse. So
    // FF0000 gives red, and no attribute gives the caller's colour.
    Color Or(Color absent) const { return digits ? Color::FromHex(*digits).value_or(absent) : absent; }

private:
    OptionalText digits;
};

class MoveCameraScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("x", x);
        fields.Attribute("y", y);
        fields.Attribute("distance", distance);
        fields.Attribute("angle", angle);
        fields.Attribute("tilt", tilt);
        fields.Attribute("duration", duration);
        fields.Kind<FindGameObjectXmlToTypeMappings>("findGameObject", findGameObject);
    }

protected:
    void Run() override {
        const SceneObject* target = FindTarget(findGameObject);
        // A target that is found wins over x and y, and otherwise these are used. The attribute y
        // is the world's z, as the ground lies in the x-z plane: x=10 and y=20 give the point (10,
        // 0, 20), and the camera centres on 10, 20. The height of a target is dropped.
        const Vec3 point = target ? target->Position() : Vec3(x, 0, y);
        WorldCamera().CenterZoomRotate(point.x, point.z, distance, angle, tilt, duration);
    }

private:
    float x = 0;
    float y = 0;
    // Distance, angle and tilt are optional so that the camera can tell one that was not given
    // from a real 0.
    std::optional<float> distance;
    std::optional<float> angle;
    std::optional<float> tilt;
    float duration = 0;
    Ptr<FindGameObjectDescription> findGameObject;
};

// Changes the zoom and leaves the position alone. Its distance is a plain number, so one is passed
// on even if the data names none, whereas that of moveCamera can stay unset.
class ZoomCameraScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("distance", distance);
        fields.Attribute("duration", duration);
    }

protected:
    void Run() override { WorldCamera().SetZoomDistance(distance, duration); }

private:
    float distance = 0;
    float duration = 0;
};

class LockCameraScriptDescription : public InstantScriptDescription {
protected:
    // A flag and not a count: one unlockCamera undoes any number of locks. Nothing here restores
    // it when the group ends, so a script that locks the camera needs a step that unlocks it. The
    // camera steps in this file do not look at the flag, and still run while it is locked.
    void Run() override { WorldCamera().userInputEnabled = false; }
};

class UnlockCameraScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { WorldCamera().userInputEnabled = true; }
};

/// The flight takes its turn among the game actions.
class PlayCameraAnimationScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("animationName", animationName);
    }

protected:
    void Run() override {
        // The step is done once the flight is queued, not once it has been flown, so the steps
        // after it may run before the camera moves.
        GameActionQueue::Instance()->QueueAction(Make<PlayCameraAnimationGameActionDescription>(animationName));
    }

private:
    std::string animationName;
};

class FadeScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        color.Declare(fields, "color");
        fields.Attribute("duration", duration);
    }

protected:
    // Protected, because the direction is fixed by the derived class and is not an attribute. Only
    // fadeIn and fadeOut can be created from data.
    explicit FadeScriptDescription(bool reverse) : reverse(reverse) {}

    // Without a colour the fade is black, unlike the cinematic steps, which fall back to a clear
    // one.
    void Run() override { ScreenFade::Show(color.Or(Color::Black()), duration, reverse); }

private:
    HexColor color;
    float duration = 0;
    bool reverse;
};

class FadeInScriptDescription : public FadeScriptDescription {
public:
    FadeInScriptDescription() : FadeScriptDescription(/*reverse=*/false) {}
};

/// The colour stays until the next fade in.
class FadeOutScriptDescription : public FadeScriptDescription {
public:
    FadeOutScriptDescription() : FadeScriptDescription(/*reverse=*/true) {}
};

// Sets the panel in OnFinish and not in OnStarted, so that the change is also made if something
// finishes the step before it has started. In the normal course OnStarted finishes it at once.
class BackgroundFadePanelScript : public ScriptBehaviour {
public:
    void OnStarted() override { Finish(); }

    bool active = false;

protected:
    void OnFinish() override {
        // Without a panel there is nothing to switch, and the step still finishes.
        if (Panel* shade = UIController::Instance()->BgFadePanel()) {
            shade->SetActive(active);
        }
    }
};

class BackgroundFadePanelScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("active", active);
    }

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        auto* behaviour = AddBehaviour<BackgroundFadePanelScript>(parent);
        // Copied in time: OnStarted, which finishes the behaviour and so uses the value, does not
        // run within AddBehaviour.
        behaviour->active = active;
        return behaviour;
    }

private:
    bool active = false;
};

class PlayCinematicScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("cinematicPrefab", cinematicPrefab);
        fields.Attribute("fadeInDuration", fadeInDuration);
        fadeColor.Declare(fields, "fadeColor");
    }

protected:
    // The step is done as soon as the cinematic is created, and does not wait for its end. Taking
    // it down is up to stopCinematic.
    void Run() override { CinematicMenu::Create(cinematicPrefab, fadeInDuration, fadeColor.Or(Color::Clear())); }

private:
    std::string cinematicPrefab;
    float fadeInDuration = 0;
    HexColor fadeColor;
};

class StopCinematicScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("fadeOutDuration", fadeOutDuration);
        fadeColor.Declare(fields, "fadeColor");
    }

    // Public because StopCinematicScript reads both from its description while it runs.
    float fadeOutDuration = 0;
    HexColor fadeColor;

protected:
    // Defined further down, since it needs the complete StopCinematicScript, which in turn needs
    // this class to be complete.
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

class StopCinematicScript : public ScriptBehaviour {
public:
    void OnStarted() override { StartTask(FadeOut()); }

protected:
    // Hiding belongs to finishing, so the cinematic also goes if the step is finished while the
    // fade is still running.
    void OnFinish() override { CinematicMenu::Hide(); }

private:
    Task FadeOut() {
        const auto* step = GetDescription<StopCinematicScriptDescription>();
        // Fades in the same direction as fadeOut, so a colour given here stays on the screen until
        // a fadeIn follows.
        ScreenFade::Show(step->fadeColor.Or(Color::Clear()), step->fadeOutDuration, /*reverse=*/true);
        // Show returns at once, so the wait has to last as long as the fade. With a
        // fadeOutDuration of 1.5, the fade starts, 1.5 seconds pass, and only then does Finish
        // hide the cinematic, behind the colour.
        co_await Seconds(step->fadeOutDuration);
        Finish();
    }
};

ScriptBehaviour* StopCinematicScriptDescription::StartImpl(SceneObject* parent) {
    // With a duration of zero or less there is no fade to wait for: the cinematic is hidden at
    // once, no behaviour is added, and fadeColor goes unused.
    if (fadeOutDuration > 0) {
        return AddBehaviour<StopCinematicScript>(parent);
    }
    CinematicMenu::Hide();
    return nullptr;
}

/// In a town without music zones, the track takes the place of the default one.
class PlayMusicScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("musicName", musicName);
    }

protected:
    void Run() override {
        const Ptr<Sound> music = Sound::Load(musicName);
        // Music zones come first, and the plain player is used only where there is no zone
        // manager. A track that does not load takes neither branch, so whatever is playing goes
        // on.
        if (music && BgMusicZoneManager::Instance()) {
            BgMusicZoneManager::Instance()->PlayOverridenMusic(music);
        } else if (music && BgMusicPlayer::Instance()) {
            BgMusicPlayer::Instance()->FadeInMusic(music);
        }
    }

private:
    std::string musicName;
};

class StopMusicScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        // Checks in the same order as playMusic, so that the override is lifted from the manager
        // that was given it. Without zones there is no override to lift, and the default track is
        // faded in instead.
        if (BgMusicZoneManager* zones = BgMusicZoneManager::Instance()) {
            zones->StopOverridenMusic();
        } else if (BgMusicPlayer* player = BgMusicPlayer::Instance()) {
            player->FadeInDefaultMusic();
        }
    }
};

}  // namespace

// FadeScriptDescription is left out on purpose: it is only the shared base of fadeIn and fadeOut,
// and cannot be created by itself.
void RegisterStagingSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<MoveCameraScriptDescription>("moveCamera");
    Steps::AddMapping<ZoomCameraScriptDescription>("zoomCamera");
    Steps::AddMapping<LockCameraScriptDescription>("lockCamera");
    Steps::AddMapping<UnlockCameraScriptDescription>("unlockCamera");
    Steps::AddMapping<PlayCameraAnimationScriptDescription>("playCameraAnimation");
    Steps::AddMapping<FadeInScriptDescription>("fadeIn");
    Steps::AddMapping<FadeOutScriptDescription>("fadeOut");
    Steps::AddMapping<BackgroundFadePanelScriptDescription>("backgroundFadePanel");
    Steps::AddMapping<PlayCinematicScriptDescription>("playCinematic");
    Steps::AddMapping<StopCinematicScriptDescription>("stopCinematic");
    Steps::AddMapping<PlayMusicScriptDescription>("playMusic");
    Steps::AddMapping<StopMusicScriptDescription>("stopMusic");
}
