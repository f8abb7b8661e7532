#pragma once

#include <string>

#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/speech/SpeechAnimationTrigger.h"
#include "game/quests/speech/SpeechMenuStyle.h"

/// <speech>: a character says something in the speech menu. A feature whose texts have placeholders of their own
/// overrides GetLocalizedText.
class SpeechScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override;

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
    virtual void ShowSpeechMenu(const std::string& localizedText);
    /// With the player's first name for %name%. Without a text the step does nothing.
    virtual OptionalText GetLocalizedText();

    OptionalText text;

private:
    std::string portrait;
    SpeechAnimationTrigger animation = SpeechAnimationTrigger::Idle;
    bool blocking = false;
    bool flip = false;
    SpeechMenuStyle style = SpeechMenuStyle::Normal;
    float duration = 0;
    int actorId = 0;
    bool hideContinueIndicator = false;
};
