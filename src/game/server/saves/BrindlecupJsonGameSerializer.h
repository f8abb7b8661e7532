#pragma once

#include "game/server/saves/JsonGameSerializer.h"

/// The game's serializer: it builds players from the records that the server sends. When it gives no player, it has
/// opened a dialog that says so.
class BrindlecupJsonGameSerializer : public JsonGameSerializer {
public:
    Ptr<LocalPlayer> ReadGameSave(DataStorage& gameStorage, bool isLocalPlayer, DataStorage& localStorage,
                                  IDateTimeProvider* clock) override;
    Ptr<LocalPlayer> ReadGameSave(const RawGameSave& save, bool isLocalPlayer, IDateTimeProvider* clock) override;
};
