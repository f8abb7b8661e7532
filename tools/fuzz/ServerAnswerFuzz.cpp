/*
 * Passes one text through the reader of one answer type after another and writes each result back
 * to JSON, so that both directions meet damaged input. RegisterAll runs once, before the first
 * input, and the runs share what it sets up.
 */
#include <cstdint>
#include <string_view>

#include "app/RegisterAll.h"
#include "engine/base/DataError.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/server/records/ChatMessageNode.h"
#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/server/records/TimedEventNodes.h"

namespace {

// A DataError ends the attempt for this type alone, so the same text still reaches the types after
// it. Another kind of exception is not caught and stops the fuzzer.
template <class Answer>
void Read(std::string_view text) {
    try {
        // The string is dropped; writing it only exercises the node that was just read.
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
    Read<SingleMarketResponseNode>(text);
    Read<LoginResponseNode>(text);
    Read<FriendsInfoServerResponseNode>(text);
    Read<GuildResponseNode>(text);
    Read<GuildSummaryResponseNode>(text);
    Read<GuildsResponseNode>(text);
    Read<GuildApplicationsResponseNode>(text);
    Read<HallOfFameResponseNode>(text);
    Read<GuildGroupResponseNode>(text);
    Read<GuildGroupSnapshotResponseNode>(text);
    Read<GuildEventTopGuildsResponseNode>(text);
    Read<GuildEventDataNode>(text);
    Read<ChatMessageNode>(text);
    Read<EventGroupResponseNode>(text);
    Read<BingoGroupResponseNode>(text);
    Read<ChallengeGroupResponseNode>(text);
    Read<CommunityEventScoresResponseNode>(text);
    Read<ChefChallengeTaskNode>(text);
    Read<NewsStateNode>(text);
    // Comes after the last Read, when the temporaries that held the nodes are gone.
    Managed::FreeUnowned();
    return 0;
}
