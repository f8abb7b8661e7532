/*
 * Shows and hides what characters say, in three forms: the shared speech menu, a small panel, and
 * a bubble over an actor. A step puts up its speech as soon as it starts. If it is blocking, it
 * returns a SpeechScript, which finishes on the speech's own event or once the speech is no longer
 * active in the scene; otherwise it returns null and leaves nothing to wait for. The hide steps
 * act on the menu, the panel or the bubbles directly and know nothing of the step that opened
 * them, so a blocking step notices a hidden speech by itself.
 */
#include "game/quests/scripts/steps/SpeechSteps.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/speech/ActorSpeech.h"
#include "game/quests/speech/SmallSpeechPanel.h"
#include "game/quests/speech/SpeechMenu.h"

namespace {

/// Lasts until a speech is removed, or has left the screen in any other way.
class SpeechScript : public ScriptBehaviour {
public:
    // The speech and the event must belong together, since either one ends the step. Returns this
    // behaviour so that StartImpl can add it, set it up and return it in one expression.
    SpeechScript* WaitFor(Component* shownSpeech, Event<>& removeEvent) {
        speech = shownSpeech;
        // The event and the check in OnFrame can both notice the same end, which is why both go
        // through FinishIfPlaying.
        removeEvent.Subscribe(this, &SpeechScript::FinishIfPlaying);
        return this;
    }

    void OnFrame() override {
        // Catches a speech that goes without raising its event, because it was destroyed or
        // something switched it off. It also ends a step that never got a speech, as the reference
        // is then still null.
        if (!speech || !speech->Object()->IsActiveInScene()) {
            FinishIfPlaying();
        }
    }

private:
    Ref<Component> speech;
};

/// Waits for the small speech panel that its step opened.
class SmallSpeechScript : public SpeechScript {
public:
    // Hides the inherited WaitFor, hence the qualified call in the body. The panel must not be
    // null, because its event is taken from it; StartImpl checks that first.
    SmallSpeechScript* WaitFor(SmallSpeechPanel* panel) {
        SpeechScript::WaitFor(panel, panel->RemoveEvent);
        return this;
    }
};

/// Puts its own bubble over the actor, and waits until it is gone.
class ActorSpeechScript : public SpeechScript {
public:
    // Returns this behaviour even when no bubble could be created. WaitFor is then never called,
    // the inherited `speech` stays null, and the first OnFrame finishes the step, so the group
    // does not hang.
    ActorSpeechScript* Show(GameActor* actor, const std::string& text, float duration, float xRatio) {
        actorSpeech = ActorSpeech::Create(actor, text, duration, /*blocking=*/true, xRatio);
        if (actorSpeech) {
            WaitFor(actorSpeech, actorSpeech->RemoveEvent);
        }
        return this;
    }

private:
    Ref<ActorSpeech> actorSpeech;
};

class HideSpeechScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        // Fields are not declared for reading alone, so the flag is forced only while data is
        // read. It comes after the base class has declared its fields, so that nothing read there
        // can undo it.
        if (fields.IsReading()) {
            executeInSkip = true;
        }
    }

protected:
    void Run() override {
        // A menu that is not shown is left alone. A blocking speech step that still waits for the
        // menu ends once the menu has gone.
        if (MenuBase* menu = Menus::speechMenu->GetMenuBase(); menu->IsShown()) {
            menu->Deactivate();
        }
    }
};

class SmallSpeechScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("text", text);
        fields.Attribute("npcId", npcId);
        fields.Attribute("x", placing.x);
        fields.Attribute("y", placing.y);
        fields.Attribute("shape", placing.shape);
        fields.Attribute("blocking", blocking);
        fields.Attribute("portraitTexture", portraitTexture);
        fields.Attribute("hideContinueIndicator", hideContinueIndicator);
    }

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        SmallSpeechPanel* panel = SmallSpeechPanel::Create(npcId, Utils::LocalizationUtils::Get(text), placing,
                                                           blocking, portraitTexture, hideContinueIndicator);
        // The panel is opened in either case; `blocking` decides only whether the step waits for
        // it. If there is no panel, null is returned, so a blocking step does not wait for
        // something that never appeared.
        return panel && blocking ? AddBehaviour<SmallSpeechScript>(parent)->WaitFor(panel) : nullptr;
    }

private:
    std::string text;
    std::string npcId;
    SmallSpeechPanel::Placing placing;
    bool blocking = false;
    std::string portraitTexture;
    bool hideContinueIndicator = false;
};

class HideSmallSpeechScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { SmallSpeechPanel::Destroy(); }
};

class ActorSpeechScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        fields.LeadingKind<FindGameActorXmlToTypeMappings>(findGameActorDescription);
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("text", text);
        fields.Attribute("duration", duration);
        fields.Attribute("blocking", blocking);
        fields.Attribute("xRatio", xRatio, ActorSpeech::DEFAULT_X_RATIO);
    }

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        GameActor* actor = FindActor(findGameActorDescription);
        // An actor that cannot be found drops the speech without holding up the script.
        if (!actor) {
            return nullptr;
        }
        // A blocking bubble is created by the behaviour that waits for it. Otherwise the bubble is
        // created here and no reference to it is kept, so its duration or hideActorSpeech has to
        // see it off.
        if (blocking) {
            return AddBehaviour<ActorSpeechScript>(parent)->Show(actor, text, duration, xRatio);
        }
        ActorSpeech::Create(actor, text, duration, blocking, xRatio);
        return nullptr;
    }

private:
    Ptr<FindGameActorDescription> findGameActorDescription;
    std::string text;
    float duration = 0;
    bool blocking = false;
    float xRatio = ActorSpeech::DEFAULT_X_RATIO;
};

class HideActorSpeechScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { ActorSpeech::RemoveAll(); }
};

}  // namespace

void SpeechScriptDescription::DeclareFields(XmlFields& fields) {
    ScriptDescription::DeclareFields(fields);
    fields.Attribute("text", text);
    fields.Attribute("portrait", portrait);
    fields.AnyCaseAttribute("animation", animation);
    fields.Attribute("blocking", blocking);
    fields.Attribute("flip", flip);
    fields.AnyCaseAttribute("style", style);
    fields.Attribute("duration", duration);
    fields.Attribute("actorId", actorId);
    fields.Attribute("hideContinueIndicator", hideContinueIndicator);
}

ScriptBehaviour* SpeechScriptDescription::StartImpl(SceneObject* parent) {
    // Virtual, so a derived step may supply the text. Having none means that the menu is not
    // touched and there is nothing to wait for.
    const OptionalText localizedText = GetLocalizedText();
    if (!localizedText) {
        return nullptr;
    }
    ShowSpeechMenu(*localizedText);
    SpeechMenu* menu = Menus::speechMenu;
    // The behaviour subscribes after the menu is shown, so a deactivation raised while Show
    // replaces an earlier speech cannot end this new wait.
    return blocking ? AddBehaviour<SpeechScript>(parent)->WaitFor(menu, menu->DeactivateEvent) : nullptr;
}

void SpeechScriptDescription::ShowSpeechMenu(const std::string& localizedText) {
    // The flag is the inverse of `blocking`: a blocking speech passes false and keeps the
    // collider, and one that lets the script go on passes true.
    Menus::speechMenu->Show(localizedText, portrait, animation, flip, /*disableCollider=*/!blocking, style, duration,
                            actorId, hideContinueIndicator);
}

OptionalText SpeechScriptDescription::GetLocalizedText() {
    // A missing text and an empty one are treated alike.
    if (text.value_or("").empty()) {
        return std::nullopt;
    }
    // The replacement has to be set before Get is called below, as that is where the text is
    // looked up and filled in. A player without a first name leaves the replacement unset here.
    if (const OptionalText firstName = MainController::GetLocalPlayer()->GetFirstName()) {
        Utils::LocalizationUtils::SetTempReplacementText("name", *firstName);
    }
    return Utils::LocalizationUtils::Get(*text);
}

void RegisterSpeechSteps() {
    using Steps = ScriptXmlToTypeMappings;
    // Each form of speech has its own hide step: hideSpeech, for one, leaves small panels and
    // bubbles alone.
    Steps::AddMapping<SpeechScriptDescription>("speech");
    Steps::AddMapping<HideSpeechScriptDescription>("hideSpeech");
    Steps::AddMapping<SmallSpeechScriptDescription>("smallSpeech");
    Steps::AddMapping<HideSmallSpeechScriptDescription>("hideSmallSpeech");
    Steps::AddMapping<ActorSpeechScriptDescription>("actorSpeech");
    Steps::AddMapping<HideActorSpeechScriptDescription>("hideActorSpeech");
}
