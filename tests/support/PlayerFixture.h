#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "game/items/LocalPlayer.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/JournalSpy.h"

/// The real game data, a controller, the event bus, a journal, and a local player on level 1 who owns nothing. There is
/// no scene and no server. Add or replace records with GameData::Load.
class PlayerFixture : public testing::Test, public Managed {
protected:
    PlayerFixture();

    static Ptr<ItemDescription> Kind(int descriptionId) { return GameData::Find<ItemDescription>(descriptionId); }
    /// A player read from this JSON record.
    static Ptr<LocalPlayer> ReadPlayer(std::string_view record);

    /// Returns the stack, or the last item added.
    Item::BaseItem* Give(int descriptionId, int count = 1);
    /// The player as he would come back from the server.
    Ptr<LocalPlayer> Reloaded();

    const Ptr<LocalPlayer> playerHandle = Make<LocalPlayer>();
    LocalPlayer& player = *playerHandle;
    JournalSpy journal;
};
