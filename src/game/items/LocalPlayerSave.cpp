// The player's two saved forms.

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/OwnedItems.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/server/records/JsonNode.h"
#include "game/server/saves/LocalPlayerJsonSerializer.h"
#include "game/server/saves/LocalPlayerSerializer.h"
#include "game/server/saves/SerializerUtils.h"

// Both load paths end up here. The items go straight into ownedItems instead of through AddItem,
// and owners are set in a second pass, so whatever an item looks up through its owner at that
// moment is already in place. That pass covers all owned items, not just the loaded ones.
void LocalPlayer::AdoptSavedItems(const std::vector<Ptr<Item::BaseItem>>& items) {
    for (const Ptr<Item::BaseItem>& item : items) {
        ownedItems->Add(*item);
    }
    for (Item::BaseItem* item : GetOwnedItems()) {
        item->SetOwner(this);
    }
}

void LocalPlayer::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteSerializer<LocalPlayerSerializerVersionMapper>(writer, [&](LocalPlayerSerializer& saved) {
        saved.level = Level();
        saved.items.assign(ownedItems->begin(), ownedItems->end());
        saved.lootRewards = LootRewardTypeIdMappings::WithTypeId(lootRewards);
        const DateTimeManager* clock = DateTimeManager::Instance();
        // Taken from the running clock, not from the player's own TimeOffset property, and 0 when
        // there is no clock.
        saved.timeOffset = clock ? clock->TimeOffset() : 0;
    });
}

void LocalPlayer::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadSerializer<LocalPlayerSerializerVersionMapper>(reader, [&](LocalPlayerSerializer& saved) {
        // The items come first, or setting the level would add a second properties item.
        AdoptSavedItems(saved.items);
        // A level that differs from the current one fires LevelUpdated and notifies the game
        // events, just as in play.
        SetLevel(saved.level);
        // Only listed again, not credited: their worth is already in the saved item counts, and
        // AddPendingLootRewards would grant it twice.
        lootRewards.insert(lootRewards.end(), saved.lootRewards.begin(), saved.lootRewards.end());
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->SetTimeOffset(saved.timeOffset);
        }
    });
}

Ptr<Utils::JsonNode> LocalPlayer::WriteSaveData() {
    LocalJsonPlayerSerializer1 saved;
    saved.items.assign(ownedItems->begin(), ownedItems->end());
    saved.messages = messages;
    // An empty id is left out of the record, and reading turns its absence back into an empty
    // string.
    if (!userId.empty()) {
        saved.userId = userId;
    }
    CopyAccountFields(*this, saved);
    return saved.Write();
}

void LocalPlayer::ReadSaveData(const Utils::JsonNode& record) {
    LocalJsonPlayerSerializer1 saved;
    // The whole record is parsed into a temporary first, so a throw here leaves the player
    // untouched.
    saved.Read(record);
    // Messages are replaced, whereas the items below join those already owned.
    messages = saved.messages;
    userId = saved.userId.value_or("");
    CopyAccountFields(saved, *this);
    AdoptSavedItems(saved.items);
}
