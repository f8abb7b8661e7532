#include <cstdint>
#include <string_view>

#include "app/RegisterAll.h"
#include "engine/base/DataError.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/ResponseNodes.h"

namespace {

template <class Answer>
void Read(std::string_view text) {
    try {
        Utils::JsonNode::Create<Answer>(text)->ToJSONString();
    } catch (const DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterAll();
    return 0;
}

/// Any text reads as each kind of answer, or is refused with a DataError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Read<ServerErrorNode>(text);
    Read<ServerResponseNode>(text);
    Read<InventoryResultNode>(text);
    Read<ValidationResultNode>(text);
    Read<HelpResultNode>(text);
    Read<OtherAccountResponseNode>(text);
    Read<FriendBarInfoServerResponseNode>(text);
    Read<MultipleMarketsResponseNode>(text);
    Managed::FreeUnowned();
    return 0;
}
