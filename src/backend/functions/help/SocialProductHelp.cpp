#include "backend/functions/help/SocialProductHelp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "backend/Handlers.h"
#include "backend/store/Player.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

constexpr const char* kMessageType = "SocialProductHelpMessageNode";
/// The level from which the game's mailbox collects help (its workstation's requirement), as a level id.
constexpr int kFirstLevelId = 12003;
constexpr int kMostWaitingFromNeighbours = 3;

JsonValue HelpMessage(const std::string& helperId) {
    return JsonValue::Object({{"_t", kMessageType}, {"helperId", helperId}});
}

bool IsHelpMessage(const JsonValue& message) {
    return message["_t"] == JsonValue(kMessageType);
}

/// The neighbours whom the player's workstation offers as helpers: those who know him well enough to ask back.
std::vector<std::string> NeighboursInThePool(const JsonValue& record, const std::vector<std::string>& neighbours) {
    std::vector<std::string> known;
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"] != JsonValue("SocialWorkstationItemNode")) {
            continue;
        }
        for (const JsonValue& helper : item["helpers"].Items()) {
            const std::string id = helper["userId"].AsString();
            if (std::ranges::find(neighbours, id) != neighbours.end() && std::ranges::find(known, id) == known.end()) {
                known.push_back(id);
            }
        }
    }
    return known;
}

int LevelIdOf(const JsonValue& record) {
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"] == JsonValue("PlayerPropertiesItemNode")) {
            return item["levelId"].AsInt();
        }
    }
    return 0;
}

/// The helper named by the queued product gets the message; a character of the game's own, or the queuer himself,
/// gets none.
void OnQueueSocialProduct(Call& call, const JsonValue& command) {
    const JsonValue& other = command["otherUserId"];
    if (!other.IsString() || other.AsString() == call.Caller().Id()) {
        return;
    }
    std::optional<Player> helper = Player::Find(call.store, other.AsString());
    if (helper) {
        helper->AddMessage(HelpMessage(call.Caller().Id()));
    }
}

void OnCollectHelpExp(Call& call, const JsonValue& /*command*/) {
    call.Caller().RemoveMessages(IsHelpMessage);
}

}  // namespace

bool AskForAFavour(NeighbourTurn& turn) {
    const std::vector<std::string> known = NeighboursInThePool(turn.record, turn.neighbours);
    if (known.empty() || LevelIdOf(turn.record) < kFirstLevelId) {
        return false;
    }
    const auto& messages = turn.record["messages"].Items();
    if (std::ranges::count_if(messages, IsHelpMessage) >= kMostWaitingFromNeighbours) {
        return false;
    }
    const std::string& neighbour =
        known[static_cast<std::size_t>(turn.random.Range(0, static_cast<int>(known.size())))];
    turn.player.AddMessage(HelpMessage(neighbour));
    return true;
}

void RegisterSocialProductHelp() {
    AddReaction("QueueSocialProduct", OnQueueSocialProduct);
    AddReaction("CollectSocialProductHelpExp", OnCollectHelpExp);
    AddNeighbourDeed("AskForAFavour", AskForAFavour);
}

}  // namespace Backend
