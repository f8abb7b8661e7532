#pragma once

#include <string>

#include "game/debug/cheats/CheatBases.h"

// Cheats on the game's server: its errors and dialogs, the server the game talks to, and the player's ids.

class CauseServerPlatformErrorDebugDescription final : public InertDebugAction {};
class CauseLogicErrorDebugDescription final : public InertDebugAction {};
class CauseNoResponseErrorDebugDescription final : public InertDebugAction {};
class CauseServerErrorDebugDescription final : public InertDebugAction {};
class CauseServerExceptionDebugDescription final : public InertDebugAction {};
class LongRequestDebugDescription final : public InertDebugAction {};
class ResetBalanceDataDebugDescription final : public InertDebugAction {};
class ResetOnlineGameDebugDescription final : public InertDebugAction {};
class SaveOnlineGameDebugDescription final : public InertDebugAction {};
class ShowFacebookAccountConflictDebugDescription final : public InertDebugAction {};

/// Walks through the 19 error dialogs of the server, the clubs, the market and the food truck: each one's
/// confirmation shows the next. Nothing is sent.
class CauseAllServerExceptionsDebugDescription final : public DebugActionDescription {
public:
    static constexpr int ERROR_COUNT = 19;

    void Start() override;
    /// Shows the dialog of `errorIndex`, and moves on to the next.
    void ShowNextDialog();

    int errorIndex = 0;
};

/// Signs out of the social network, then out of the game's server.
class ServerSignoutDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
};

/// Chooses another of the test servers, then starts afresh on it.
class SetQAServerDebugDescription final : public DebugActionDescription {
public:
    static constexpr const char* SELECTED_SERVER_KEY = "SelectedQAServerIndex";

    void DeclareFields(XmlFields& fields) override;
    void Start() override;

    int serverIndex = 0;
};

/// Deletes the save and starts afresh. The game data cannot name it.
class ResetGameDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
};

/// Raises an error deep in a call, with the typed text as its message.
class ThrowLongStackTraceExceptionDebugDescription final : public KeptTextDebugDescription {
public:
    void SetText(const std::string& value) override;

private:
    static void MethodCallA(const std::string& message);
    static void MethodCallB(const std::string& message);
    [[noreturn]] static void MethodCallC(const std::string& message);
};

/// Raises the error of a missing object, with the typed text as its message.
class ThrowNullReferenceExceptionDebugDescription final : public KeptTextDebugDescription {
public:
    void SetText(const std::string& value) override;
};

/// Copies the player's ids to the clipboard, one a line.
class GetPlayerIdsDescription final : public DebugActionDescription {
public:
    void Start() override;
    /// What it copies.
    static std::string PlayerIds();
};

/// The error that a missing object raises.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
