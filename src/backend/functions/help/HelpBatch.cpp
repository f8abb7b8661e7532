#include "backend/functions/help/HelpBatch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "backend/Handlers.h"
#include "backend/functions/guilds/ClubGifts.h"
#include "backend/functions/journal/ProcessValidationBatch.h"
#include "engine/base/Clock.h"

namespace Backend {
namespace {

// The game's own codes for a help that came too late, or twice.
constexpr int kHelpRefused = 402;
constexpr int kCashHelpRefused = 403;
constexpr std::string_view kCashSuffix = "ForCash";

/// What one help asks of its owner's world, and what it leaves there.
struct HelpKind {
    std::string_view method;
    std::string_view component;
    std::string_view message;
    std::string_view success;
};

constexpr HelpKind kBuildingHelps[] = {
    {"HelpWithFunctionalBuilding", "FunctionalBuildingComponentNode", "FunctionalBuildingHelpMessageNode",
     "FunctionalBuildingHelpSuccessNode"},
    {"HelpWithPet", "PetHouseBuildingComponentNode", "PetHelpMessageNode", "FunctionalBuildingHelpSuccessNode"},
};

bool IsCashHelp(std::string_view method) {
    return method.ends_with(kCashSuffix);
}

std::string_view PlainMethod(std::string_view method) {
    return IsCashHelp(method) ? method.substr(0, method.size() - kCashSuffix.size()) : method;
}

/// One refused help. The answer carries it in its errors, and the batch goes on.
struct HelpRefused {
    std::string reason;
};

const JsonValue* FindItem(const JsonValue& record, std::string_view type, int uid) {
    for (const JsonValue& item : record["items"].Items()) {
        if (item["uid"].AsInt() == uid && (type.empty() || item["_t"] == JsonValue(type))) {
            return &item;
        }
    }
    return nullptr;
}

const JsonValue* FindComponent(const JsonValue& item, std::string_view type) {
    for (const JsonValue& component : item["components"].Items()) {
        if (component["_t"] == JsonValue(type)) {
            return &component;
        }
    }
    return nullptr;
}

/// Its end is reckoned in floating point, where a start or duration that no clock reaches, as the owner's record may
/// hold, overflows nothing.
bool IsRunning(const JsonValue& appointment) {
    const std::int64_t start = appointment["startTime"].AsInt64();
    const double end = static_cast<double>(start) + std::trunc(appointment["duration"].AsDouble() * 1000);
    return start > 0 && !appointment["skipped"].AsBool() &&
           static_cast<double>(Clock::UtcNow().EpochMilliseconds()) < end;
}

/// The helpers that a building takes, as its owner's game last saw it; none when it did not say.
std::optional<int> HelpSlotsOf(const Player& owner, int uid) {
    const JsonValue info = owner.PublicInfo();
    const JsonValue& slots = info["helpSlots"][std::to_string(uid)];
    return slots.IsInteger() ? std::optional<int>(slots.AsInt()) : std::nullopt;
}

JsonValue HelpBuilding(Call& call, const HelpKind& kind, Player& owner, const JsonValue& command) {
    const int uid = Fields(command).Int("uid");
    const JsonValue record = owner.Record();
    const JsonValue* building = FindItem(record, "", uid);
    const JsonValue* working = building ? FindComponent(*building, kind.component) : nullptr;
    if (!working || !IsRunning((*working)["appointment"])) {
        throw HelpRefused{"The building is not working"};
    }
    const std::string& helperId = call.Caller().Id();
    int helpers = 0;
    const JsonValue messages = owner.Messages();
    for (const JsonValue& message : messages.Items()) {
        if (message["_t"] != JsonValue(kind.message) || message["uid"].AsInt() != uid) {
            continue;
        }
        if (message["helperId"] == JsonValue(helperId)) {
            throw HelpRefused{"The building has had this player's help"};
        }
        ++helpers;
    }
    if (const std::optional<int> slots = HelpSlotsOf(owner, uid); slots && helpers >= *slots) {
        throw HelpRefused{"The building has no free help slot"};
    }
    owner.AddMessage(JsonValue::Object({{"_t", kind.message}, {"helperId", helperId}, {"uid", uid}}));
    return JsonValue::Object({{"_t", kind.success}});
}

JsonValue HelpTruckLine(Call& call, Player& owner, const JsonValue& command) {
    const Fields fields(command);
    const int orderId = fields.Int("orderId");
    const int index = fields.Int("index");
    const JsonValue record = owner.Record();
    // The game names a truck's order by its description, as the help messages do.
    const JsonValue* order = nullptr;
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"] == JsonValue("FoodTruckOrderItemNode") && item["id"].AsInt() == orderId) {
            order = &item;
        }
    }
    const std::vector<JsonValue> noLines;
    const std::vector<JsonValue>& lines = order ? (*order)["ingredients"].Items() : noLines;
    if (!order || (*order)["rewardCollected"].AsBool() || index < 0 || index >= std::ssize(lines)) {
        throw HelpRefused{"There is no such line"};
    }
    const JsonValue& line = lines[static_cast<std::size_t>(index)];
    if (!line["helpRequested"].AsBool() || line["rewardCollected"].AsBool() || line.Has("acceptedHelp")) {
        throw HelpRefused{"The line does not want help"};
    }
    const JsonValue messages = owner.Messages();
    for (const JsonValue& message : messages.Items()) {
        if (message["_t"] == JsonValue("FoodTruckHelpMessageNode") && message["orderId"].AsInt() == orderId &&
            message["index"].AsInt() == index) {
            throw HelpRefused{"The line has had help"};
        }
    }
    owner.AddMessage(JsonValue::Object({{"_t", "FoodTruckHelpMessageNode"},
                                        {"helperId", call.Caller().Id()},
                                        {"orderId", orderId},
                                        {"index", index}}));
    return JsonValue::Object({{"_t", "FoodTruckHelpSuccessNode"}});
}

/// A success record, or the refusal as the error record that the answer lists.
JsonValue ApplyHelp(Call& call, const JsonValue& command, bool& succeeded) {
    const std::string method = command["method"].AsString();
    const int refusalCode = IsCashHelp(method) ? kCashHelpRefused : kHelpRefused;
    succeeded = false;
    try {
        const std::string otherUserId = Fields(command).Text("otherUserId");
        if (otherUserId == call.Caller().Id()) {
            throw HelpRefused{"A player cannot help himself"};
        }
        std::optional<Player> owner = Player::Find(call.store, otherUserId);
        if (!owner) {
            throw HelpRefused{"There is no such player"};
        }
        const std::string_view plain = PlainMethod(method);
        if (plain == "DonateGuildGift") {
            return ClubGifts::Donate(call, *owner, command, succeeded);
        }
        JsonValue success;
        if (plain == "HelpWithFoodTruckOrder") {
            success = HelpTruckLine(call, *owner, command);
        } else {
            const auto* kind = std::ranges::find(kBuildingHelps, plain, &HelpKind::method);
            if (kind == std::end(kBuildingHelps)) {
                throw HelpRefused{"This help is not known"};
            }
            success = HelpBuilding(call, *kind, *owner, command);
        }
        succeeded = true;
        return success;
    } catch (const HelpRefused& refused) {
        return Refusal(refusalCode, refused.reason).Record();
    } catch (const Refusal& malformed) {
        return malformed.Record();
    }
}

void ReactToHelp(Call& call, const JsonValue& command) {
    bool succeeded = false;
    ApplyHelp(call, command, succeeded);
}

JsonValue ProcessHelpBatch(Call& call) {
    RequireBatch(call.parameters);
    JsonValue successes = JsonValue::Array();
    JsonValue errors = JsonValue::Array();
    // A batch that came before, perhaps with a log-in, has been applied already.
    if (call.Caller().AddBatch(call.parameters)) {
        for (const JsonValue& command : call.parameters["batch"].Items()) {
            bool succeeded = false;
            JsonValue outcome = ApplyHelp(call, command, succeeded);
            (succeeded ? successes : errors).Add(std::move(outcome));
        }
    }
    return JsonValue::Object({{"successes", std::move(successes)}, {"errors", std::move(errors)}});
}

}  // namespace

void RegisterHelpBatch() {
    AddFunction("ProcessHelpBatch", "", Access::RetryableSession, ProcessHelpBatch);
    for (const std::string_view method :
         {"HelpWithFoodTruckOrder", "HelpWithFunctionalBuilding", "HelpWithPet", "DonateGuildGift"}) {
        AddReaction(std::string(method), ReactToHelp);
        AddReaction(std::string(method) + std::string(kCashSuffix), ReactToHelp);
    }
}

}  // namespace Backend
