#include "backend/functions/guilds/ClubGifts.h"

#include <algorithm>
#include <map>

#include "backend/Handlers.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Xml.h"

namespace Backend::ClubGifts {
namespace {

constexpr const char* kCollection = "club_gifts";
constexpr const char* kMessage = "GuildGiftHelpMessageNode";
constexpr std::string_view kCashSuffix = "ForCash";
// The help answer's method codes of the two gifts, and the game's reasons for refusing one.
constexpr int kDonateMethodCode = 404;
constexpr int kDonateForCashMethodCode = 405;
constexpr int kAlreadyDonated = 401;
constexpr int kRequestExpired = 2006;
constexpr int kNotAllowed = 402;

int ToInt(const std::string& text) {
    return ParseInt(text).value_or(0);
}

/// What members may ask for, from the game data.
struct Giftable {
    int requestQuantity = 0;
    int maxDonationPerPlayer = 1;
};

std::map<int, Giftable> ReadGiftables() {
    std::map<int, Giftable> giftables;
    for (const char* file : {"data/production/ingredients.xml", "data/production/dishes.xml"}) {
        const XmlElement root = XmlElement::TryParse(Files::ReadAsset(file).value_or(""));
        if (!root) {
            continue;
        }
        for (const XmlElement& ingredient : root.Children("ingredient")) {
            const XmlElement components = ingredient.Child("components");
            const XmlElement giftable = components ? components.Child("guildGiftable") : XmlElement();
            if (giftable) {
                giftables[ToInt(ingredient.AttributeOr("id", "0"))] = {
                    .requestQuantity = ToInt(giftable.AttributeOr("requestQuantity", "0")),
                    .maxDonationPerPlayer = ToInt(giftable.AttributeOr("maxDonationPerPlayer", "1"))};
            }
        }
    }
    return giftables;
}

const Giftable* FindGiftable(int itemId) {
    static const std::map<int, Giftable> giftables = ReadGiftables();
    const auto found = giftables.find(itemId);
    return found == giftables.end() ? nullptr : &found->second;
}

/// How long a request stays open, in milliseconds.
std::int64_t ActiveMilliseconds() {
    static const std::int64_t milliseconds = [] {
        const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/guilds/guilds.xml").value_or(""));
        const XmlElement gift = root ? root.Child("guildGift") : XmlElement();
        const std::optional<TimeSpan> span =
            gift ? TimeSpan::ParseXml(gift.AttributeOr("activeDuration", "")) : std::nullopt;
        return span ? static_cast<std::int64_t>(span->TotalMilliseconds()) : std::int64_t{0};
    }();
    return milliseconds;
}

bool IsOpen(const JsonValue& request, std::int64_t now) {
    const std::int64_t start = request["startTime"].AsInt64();
    return start > 0 && now < start + ActiveMilliseconds();
}

struct Refused {
    int code = 0;
    std::string reason;
};

JsonValue Give(Call& call, Player& owner, const JsonValue& command) {
    const Fields fields(command);
    const int itemId = fields.Int("itemId");
    const int wanted = fields.Int("count");
    const std::string& donor = call.Caller().Id();
    const std::optional<ClubMember> ownerClub = Clubs::MembershipOf(call.store, owner.Id());
    const std::optional<ClubMember> donorClub = Clubs::MembershipOf(call.store, donor);
    if (!ownerClub || !donorClub || ownerClub->clubId != donorClub->clubId) {
        throw Refused{kNotAllowed, "Only a member of the same club may give to a request"};
    }
    JsonValue request = call.store.Get(kCollection, owner.Id());
    const Giftable* giftable = FindGiftable(itemId);
    // A request is for the club that the member was in when he made it.
    if (!request.IsObject() || !giftable || request["itemId"].AsInt() != itemId ||
        request["clubId"] != JsonValue(ownerClub->clubId) || !IsOpen(request, call.Now())) {
        throw Refused{kRequestExpired, "The request is not open"};
    }
    const int received = request["received"].AsInt();
    const int givenBefore = request["donors"][donor].AsInt();
    const int donated =
        std::min({wanted, giftable->requestQuantity - received, giftable->maxDonationPerPlayer - givenBefore});
    if (wanted < 1) {
        throw Refused{kNotAllowed, "A gift is of one unit or more"};
    }
    if (donated < 1) {
        throw Refused{kAlreadyDonated, "The request has had all it may take from this player"};
    }
    request.Set("received", received + donated);
    JsonValue donors = request["donors"].IsObject() ? request["donors"] : JsonValue::Object();
    donors.Set(donor, givenBefore + donated);
    request.Set("donors", std::move(donors));
    call.store.Put(kCollection, owner.Id(), request);
    owner.AddMessage(
        JsonValue::Object({{"_t", kMessage}, {"helperId", donor}, {"itemId", itemId}, {"count", donated}}));
    return JsonValue::Object({{"_t", "GuildGiftHelpSuccessNode"}, {"itemId", itemId}, {"donated", donated}});
}

void OnRequest(Call& call, const JsonValue& command) {
    Player& caller = call.Caller();
    caller.RemoveMessages([](const JsonValue& message) { return message["_t"] == JsonValue(kMessage); });
    const int itemId = Fields(command).Int("itemId");
    const std::optional<ClubMember> club = Clubs::MembershipOf(call.store, caller.Id());
    if (!FindGiftable(itemId) || !club) {
        call.store.Remove(kCollection, caller.Id());
        return;
    }
    call.store.Put(kCollection, caller.Id(),
                   JsonValue::Object({{"itemId", itemId},
                                      {"clubId", club->clubId},
                                      {"startTime", call.Now()},
                                      {"received", 0},
                                      {"donors", JsonValue::Object()}}));
}

void OnClaim(Call& call, const JsonValue& /*command*/) {
    const JsonValue request = call.store.Get(kCollection, call.Caller().Id());
    if (!request.IsObject()) {
        return;
    }
    // The game drops every message of the ingredient that it claims.
    const JsonValue itemId = request["itemId"];
    call.Caller().RemoveMessages(
        [&](const JsonValue& message) { return message["_t"] == JsonValue(kMessage) && message["itemId"] == itemId; });
}

void OnResetAfterApply(Call& call, const JsonValue& /*command*/) {
    JsonValue request = call.store.Get(kCollection, call.Caller().Id());
    if (request.IsObject()) {
        request.Set("startTime", 0);
        call.store.Put(kCollection, call.Caller().Id(), request);
    }
}

}  // namespace

JsonValue Donate(Call& call, Player& owner, const JsonValue& command, bool& succeeded) {
    const bool forCash = command["method"].AsString().ends_with(kCashSuffix);
    succeeded = false;
    JsonValue record;
    try {
        JsonValue success = Give(call, owner, command);
        succeeded = true;
        return success;
    } catch (const Refused& refused) {
        record = Refusal(refused.code, refused.reason).Record();
    } catch (const Refusal& malformed) {
        record = malformed.Record();
    }
    record.Set("methodCode", forCash ? kDonateForCashMethodCode : kDonateMethodCode);
    return record;
}

void AddGiftToInfoText(Store& store, const std::string& userId, const std::string& callerId, std::string& infoText) {
    const JsonValue request = store.Get(kCollection, userId);
    if (!request.IsObject() || request["startTime"].AsInt64() <= 0) {
        return;
    }
    const std::optional<ClubMember> club = Clubs::MembershipOf(store, userId);
    if (!club || request["clubId"] != JsonValue(club->clubId)) {
        return;
    }
    JsonValue info = JsonValue::Parse(infoText);
    if (!info.IsObject()) {
        return;
    }
    info.Set("guildGiftItemId", request["itemId"].AsInt());
    info.Set("guildGiftStartTime", request["startTime"].AsInt64());
    info.Set("guildGiftsReceived", request["received"].AsInt());
    info.Set("guildGiftsReceivedFromMe", request["donors"][callerId].AsInt());
    infoText = info.ToString();
}

void RegisterClubGifts() {
    AddReaction("RequestGuildGift", OnRequest);
    AddReaction("ClaimGuildGift", OnClaim);
    AddReaction("ResetGuildGiftAfterApply", OnResetAfterApply);
}

}  // namespace Backend::ClubGifts
