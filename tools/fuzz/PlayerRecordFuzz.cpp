/*
 * Feeds the fuzzer's bytes to the save reader as JSON text and, when a player comes out, writes
 * that player as JSON and reads the result again.
 */
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/items/LocalPlayer.h"
#include "game/items/UniqueIdCreator.h"
#include "game/server/records/JsonNode.h"
#include "game/server/saves/JsonGameSerializer.h"
#include "tools/fuzz/GameWithoutStart.h"

namespace {

Ptr<LocalPlayer> TryRead(std::string_view text) {
    try {
        return JsonGameSerializer::ReadGameSaveJson(text, nullptr);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CreateGameWithoutStart();
    return 0;
}

/// A record is refused, or gives a player whose own record can be read in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UniqueIdCreator::Reset();
    if (const Ptr<LocalPlayer> player = TryRead({reinterpret_cast<const char*>(data), size})) {
        // Stands outside TryRead's catch, so an exception from the writing or the second reading
        // escapes and libFuzzer reports it as a crash.
        JsonGameSerializer::ReadGameSaveJson(player->WriteSaveData()->ToJSONString(), nullptr);
    }
    Managed::FreeUnowned();
    return 0;
}
