#include "backend/functions/guilds/ClubGifts.h"

#include <algorithm>
#include <map>

#include "backend/Handlers.h"
#include "backend/functions/chat/NeighbourLines.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Xml.h"

namespace Backend::ClubGifts {
namespace {

constexpr const char* kCollection = "club_gifts";
/// The club that a member joined by an application of his, under his id, until his game has reset his gift for it.
constexpr const char* kResetsDue = "club_gift_resets";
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

/// How long after asking a member may ask again, in milliseconds.
std::int64_t CooldownMilliseconds() {
    static const std::int64_t milliseconds = [] {
        const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/guilds/guilds.xml").value_or(""));
        const XmlElement gift = root ? root.Child("guildGift") : XmlElement();
        const std::optional<TimeSpan> span =
            gift ? TimeSpan::ParseXml(gift.AttributeOr("cooldownDuration", "")) : std::nullopt;
        return span ? static_cast<std::int64_t>(span->TotalMilliseconds()) : std::int64_t{0};
    }();
    return milliseconds;
}

/// The moment that the cooldown runs from: the request's start, or the reset that restarted it since.
std::int64_t CooldownStart(const JsonValue& request) {
    return std::max(request["startTime"].AsInt64(), request["cooldownStartTime"].AsInt64());
}

bool IsOpen(const JsonValue& request, std::int64_t now) {
    const std::int64_t start = request["startTime"].AsInt64();
    return start > 0 && now < start + ActiveMilliseconds();
}

struct Refused {
    int code = 0;
    std::string reason;
};

/// The donor gives `wanted` units of the item to the owner's open request, or as many of them as it still needs and
/// his share allows; the units go to the owner as a message. The same rules for a player's gift and a neighbour's.
JsonValue Give(Store& store, const std::string& donor, Player& owner, int itemId, int wanted, std::int64_t now) {
    const std::optional<ClubMember> ownerClub = Clubs::MembershipOf(store, owner.Id());
    const std::optional<ClubMember> donorClub = Clubs::MembershipOf(store, donor);
    if (!ownerClub || !donorClub || ownerClub->clubId != donorClub->clubId || donor == owner.Id()) {
        throw Refused{kNotAllowed, "Only another member of the same club may give to a request"};
    }
    JsonValue request = store.Get(kCollection, owner.Id());
    const Giftable* giftable = FindGiftable(itemId);
    // A request is for the club that the member was in when he made it.
    if (!request.IsObject() || !giftable || request["itemId"].AsInt() != itemId ||
        request["clubId"] != JsonValue(ownerClub->clubId) || !IsOpen(request, now)) {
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
    store.Put(kCollection, owner.Id(), request);
    owner.AddMessage(
        JsonValue::Object({{"_t", kMessage}, {"helperId", donor}, {"itemId", itemId}, {"count", donated}}));
    return JsonValue::Object({{"_t", "GuildGiftHelpSuccessNode"}, {"itemId", itemId}, {"donated", donated}});
}

/// A member's new request, for the club he is in now; none for what may not be asked for, or outside a club.
void OpenRequest(Store& store, Player& asker, int itemId, std::int64_t now) {
    asker.RemoveMessages([](const JsonValue& message) { return message["_t"] == JsonValue(kMessage); });
    const std::optional<ClubMember> club = Clubs::MembershipOf(store, asker.Id());
    if (!FindGiftable(itemId) || !club) {
        store.Remove(kCollection, asker.Id());
        return;
    }
    store.Put(kCollection, asker.Id(),
              JsonValue::Object({{"itemId", itemId},
                                 {"clubId", club->clubId},
                                 {"startTime", now},
                                 {"received", 0},
                                 {"donors", JsonValue::Object()}}));
}

/// In an hour of his, the chance in a thousand that a neighbour gives to a club mate's request, and that he asks.
constexpr int kGivesPerMille = 300;
constexpr int kAsksPerMille = 100;

/// He gives what his share allows to one of the others' open requests, from one picked at random round the club.
void GiveToOne(NeighbourHour& hour, const std::string& clubId) {
    const std::vector<ClubMember> members = Clubs::Members(hour.store, clubId);
    if (members.empty() || hour.random.Range(0, 1000) >= kGivesPerMille) {
        return;
    }
    const int first = hour.random.Range(0, static_cast<int>(members.size()));
    const std::int64_t now = hour.now.EpochMilliseconds();
    for (std::size_t offset = 0; offset < members.size(); ++offset) {
        const std::string& owner = members[(first + offset) % members.size()].userId;
        const JsonValue request = hour.store.Get(kCollection, owner);
        const Giftable* giftable = FindGiftable(request["itemId"].AsInt());
        std::optional<Player> asker = Player::Find(hour.store, owner);
        if (owner == hour.neighbour || !giftable || !asker || !IsOpen(request, now) ||
            request["received"].AsInt() >= giftable->requestQuantity ||
            request["donors"][hour.neighbour].AsInt() >= giftable->maxDonationPerPlayer) {
            continue;
        }
        try {
            Give(hour.store, hour.neighbour, *asker, request["itemId"].AsInt(), giftable->maxDonationPerPlayer, now);
            return;
        } catch (const Refused&) {
            continue;
        }
    }
}

/// The ingredient that a neighbour asks for, one of those that may be asked for.
int PickGiftable(RandomStream& random) {
    static const std::vector<int> ids = [] {
        std::vector<int> read;
        for (const auto& [id, giftable] : ReadGiftables()) {
            read.push_back(id);
        }
        return read;
    }();
    return ids.empty() ? 0 : ids[random.Range(0, static_cast<int>(ids.size()))];
}

/// A game holds its player to the cooldown by its own clock, and sends the request a little later: up to a batch's
/// longest wait, or the few minutes that its retries take.
constexpr std::int64_t kCooldownLeeway = 5 * 60'000;

/// A new request comes only once the cooldown since the last one is over, for a player as for a neighbour.
void OnRequest(Call& call, const JsonValue& command) {
    const int itemId = Fields(command).Int("itemId");
    const std::int64_t asked = CooldownStart(call.store.Get(kCollection, call.Caller().Id()));
    Require(asked <= 0 || call.Now() + kCooldownLeeway >= asked + CooldownMilliseconds(), Errors::kClubGiftCooldown,
            "The cooldown since the last club gift request is not over");
    OpenRequest(call.store, call.Caller(), itemId, call.Now());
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

/// The club of a reset that is due for the player, if any, which is due no longer.
JsonValue TakeResetDue(Store& store, const std::string& userId) {
    JsonValue due = store.Get(kResetsDue, userId);
    if (!due.IsNull()) {
        store.Remove(kResetsDue, userId);
    }
    return due;
}

/// What the game does to its player's gift as he comes into a club: the request window closes, and the cooldown starts
/// again from now, whether he had asked before or not.
void ResetOnJoin(Store& store, const std::string& userId, std::int64_t now) {
    JsonValue request = store.Get(kCollection, userId);
    if (!request.IsObject()) {
        request = JsonValue::Object();
    }
    request.Set("startTime", 0);
    request.Set("cooldownStartTime", now);
    store.Put(kCollection, userId, request);
}

/// The game resets its player's gift when it first sees him in a club that took him on his application. That happens
/// once for each such join; a reset that none came before changes nothing, since a game that sends it again after a
/// reload must not be refused for ever.
void OnResetAfterApply(Call& call, const JsonValue& /*command*/) {
    const std::string& self = call.Caller().Id();
    const std::optional<ClubMember> club = Clubs::MembershipOf(call.store, self);
    const JsonValue due = TakeResetDue(call.store, self);
    if (!club || due != JsonValue(club->clubId)) {
        return;
    }
    ResetOnJoin(call.store, self, call.Now());
}

}  // namespace

JsonValue Donate(Call& call, Player& owner, const JsonValue& command, bool& succeeded) {
    const bool forCash = command["method"].AsString().ends_with(kCashSuffix);
    succeeded = false;
    JsonValue record;
    try {
        const Fields fields(command);
        JsonValue success =
            Give(call.store, call.Caller().Id(), owner, fields.Int("itemId"), fields.Int("count"), call.Now());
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

void AskAndGive(NeighbourHour& hour) {
    const std::optional<ClubMember> club = Clubs::MembershipOf(hour.store, hour.neighbour);
    std::optional<Player> self = club ? Player::Find(hour.store, hour.neighbour) : std::nullopt;
    if (!self) {
        return;
    }
    const std::int64_t now = hour.now.EpochMilliseconds();
    // What his club mates gave him since he last looked, he thanks them for.
    JsonValue request = hour.store.Get(kCollection, hour.neighbour);
    if (request.IsObject() && request["received"].AsInt() > request["thanked"].AsInt()) {
        request.Set("thanked", request["received"].AsInt());
        hour.store.Put(kCollection, hour.neighbour, request);
        NeighbourLines::Say(hour.store, hour.neighbour, NeighbourLines::Kind::Thanks, hour.random, hour.now);
    }
    GiveToOne(hour, club->clubId);
    const std::int64_t asked = CooldownStart(request);
    const bool mayAsk = !IsOpen(request, now) && now >= asked + CooldownMilliseconds();
    if (mayAsk && hour.random.Range(0, 1000) < kAsksPerMille) {
        const int itemId = PickGiftable(hour.random);
        if (itemId != 0) {
            OpenRequest(hour.store, *self, itemId, now);
            NeighbourLines::Say(hour.store, hour.neighbour, NeighbourLines::Kind::AskForHelp, hour.random, hour.now);
        }
    }
}

void JoinedByApplication(Store& store, const std::string& userId, const std::string& clubId) {
    store.Put(kResetsDue, userId, clubId);
}

void JoinedDirectly(Store& store, const std::string& userId, std::int64_t now) {
    TakeResetDue(store, userId);
    ResetOnJoin(store, userId, now);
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
    AddNeighbourHour("AskAndGiveClubGifts", AskAndGive);
}

}  // namespace Backend::ClubGifts
