/*
 * Sets up the state that item and quest code looks for globally, so tests can work on one player
 * in memory.
 */
#include "tests/support/PlayerFixture.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LocalPlayerNode.h"

PlayerFixture::PlayerFixture() {
    // The data come first, because the default level below is looked up in them.
    GameData::LoadReal();
    player.SetIsLocal(true);
    player.SetLevel(LevelDatabase::Instance().GetDefaultLevel());
    MainController::CreateWithoutStartUp()->SetLocalPlayer(&player);
    SceneObject::Create("GameEventManager")->Add<GameEventManager>();
}

Ptr<LocalPlayer> PlayerFixture::ReadPlayer(std::string_view record) {
    const auto read = Make<LocalPlayer>();
    read->ReadSaveData(*Utils::JsonNode::Create<LocalPlayerNode>(record));
    return read;
}

Item::BaseItem* PlayerFixture::Give(int descriptionId, int count) {
    return player.AddItems(&*Kind(descriptionId), count).back();
}

Ptr<LocalPlayer> PlayerFixture::Reloaded() {
    // A round trip through the save format: what WriteSaveData leaves out is missing from the
    // copy.
    return ReadPlayer(player.WriteSaveData()->ToJSONString());
}
