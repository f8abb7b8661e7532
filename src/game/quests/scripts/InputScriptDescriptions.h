#pragma once

#include "game/quests/scripts/ScriptDescription.h"

// These set switches and do not count: one unlock undoes any number of locks.

/// <disableInputs>: locks the camera, the interface and the keys. Staged sequences outside scripts do the same.
class DisableInputsScriptDescription : public InstantScriptDescription {
public:
    static void Execute();

protected:
    void Run() override { Execute(); }
};

/// <enableInputs>: frees the interface, and the camera and the keys unless they are to stay locked.
class EnableInputsScriptDescription : public InstantScriptDescription {
public:
    static void Execute(bool disableCamera = false, bool disableKeyboard = false);

    void DeclareFields(XmlFields& fields) override;

protected:
    void Run() override { Execute(disableCamera, disableKeyboard); }

private:
    bool disableCamera = false;
    bool disableKeyboard = false;
};
