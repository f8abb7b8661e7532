#include "backend/functions/help/SocialProductHelp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "backend/Handlers.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

constexpr const char* kMessageType = "SocialProductHelpMessageNode";
/// The level from which the game's mailbox collects help (its workstation's requirement), as a level id.
constexpr int kFirstLevelId = 12003;
constexpr int kMostWaitingFromNeighbours = 3;
constexpr const char* kWorkstationData = "data/social/workstation.xml";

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

int AttributeOf(const XmlElement& element, const char* name) {
    return element ? ParseInt(element.AttributeOr(name, "0")).value_or(0) : 0;
}

/// The help messages that one claim of the mailbox can turn into points, from the workstation's game data: no more
/// than its most points of a window, at its points for each message.
int MostWaitingHelp() {
    static const int most = [] {
        const XmlElement root = XmlElement::TryParse(Files::ReadAsset(kWorkstationData).value_or(""));
        const XmlElement workstation = root ? root.Child("socialWorkstation") : XmlElement();
        const int points = AttributeOf(workstation, "helpPoints");
        const int mostPoints = AttributeOf(workstation, "maxHelpPoints");
        return points > 0 ? std::max((mostPoints + points - 1) / points, 1) : 1;
    }();
    return most;
}

/// The helper named by the queued product gets a message, within what a friend's help may give: one from each player
/// at a time, and no more than his next claim can pay. A character of the game's own, or the queuer himself, gets
/// none. What is past the limits is the queuer's product all the same, so it costs him nothing else: the other player
/// is just not given the help.
void OnQueueSocialProduct(Call& call, const JsonValue& command) {
    const std::optional<std::string> other = Fields(command).OptionalText("otherUserId");
    if (!other || *other == call.Caller().Id()) {
        return;
    }
    std::optional<Player> helper = Player::Find(call.store, *other);
    if (!helper) {
        return;
    }
    const JsonValue messages = helper->Messages();
    const auto& waiting = messages.Items();
    const auto fromCaller = [&](const JsonValue& message) {
        return IsHelpMessage(message) && message["helperId"] == JsonValue(call.Caller().Id());
    };
    if (std::ranges::any_of(waiting, fromCaller) ||
        std::ranges::count_if(waiting, IsHelpMessage) >= MostWaitingHelp()) {
        return;
    }
    helper->AddMessage(HelpMessage(call.Caller().Id()));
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
