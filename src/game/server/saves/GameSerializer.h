#pragma once

#include "engine/base/Handles.h"

#include <string>
#include <variant>

class DataStorage;
class IDateTimeProvider;
class LocalPlayer;
class LocalPlayerNode;

/// A save that is not in a storage: the bytes of a binary one, or a player's record as JSON text or already read.
using RawGameSave = std::variant<std::string, Ptr<LocalPlayerNode>>;

/// Turns the whole player into a game save and back.
class GameSerializer : public Managed {
public:
    virtual void DeleteGameSave(DataStorage& gameStorage, DataStorage& localStorage) = 0;
    virtual void WriteGameSave(DataStorage& gameStorage, LocalPlayer& player, int globalVersion) = 0;

    /// Both give null when there is no player to show.
    virtual Ptr<LocalPlayer> ReadGameSave(DataStorage& gameStorage, bool isLocalPlayer, DataStorage& localStorage,
                                          IDateTimeProvider* clock) = 0;
    virtual Ptr<LocalPlayer> ReadGameSave(const RawGameSave& save, bool isLocalPlayer, IDateTimeProvider* clock) = 0;

    /// The save's bytes, or its JSON text.
    virtual std::string GetGameSave(LocalPlayer& player, int globalVersion) = 0;

    /// Copies the saved state. False, and no change, unless both are of the very same class and it can be saved.
    virtual bool CopySerializableObject(Managed& from, Managed& to) = 0;
};
