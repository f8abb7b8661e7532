#pragma once

// These set switches and do not count: one unlock undoes any number of locks.

// TODO(quests): make these two the script steps "disableInputs" and "enableInputs".

/// Locks the camera, the interface and the keys, while a staged sequence plays.
class DisableInputsScriptDescription {
public:
    static void Execute();
};

/// Frees the interface, and the camera and the keys unless they are to stay locked.
class EnableInputsScriptDescription {
public:
    static void Execute(bool disableCamera = false, bool disableKeyboard = false);
};
