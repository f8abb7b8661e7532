#include "backend/functions/guilds/ProcessGuildRequest.h"

#include <algorithm>

#include "backend/functions/guilds/GuildRules.h"
#include "backend/functions/guilds/GuildStore.h"

namespace Backend {
namespace {

using namespace Guilds;

constexpr const char* kFunction = "ProcessGuildRequest";
constexpr const char* kApplications = "guildApplications";
constexpr const char* kInvitations = "guildInvitations";
constexpr const char* kDeclines = "guildDeclines";
constexpr const char* kInvitesOff = "guildInvitesOff";
constexpr const char* kCounter = "guildCounter";
constexpr std::size_t kMaxNameBytes = 96;
constexpr std::size_t kMaxDescriptionBytes = 1000;
constexpr int kMaxEmblemIndex = 99;

std::string Key(const std::string& guildId, const std::string& userId) {
    return guildId + "/" + userId;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

void RequireOneOf(const JsonValue& value, std::initializer_list<const char*> names, const char* field) {
    if (std::ranges::none_of(names, [&](const char* name) { return value.AsString() == name; })) {
        throw Refusal(Errors::kBadRequest, std::string("the club's ") + field + " is none that the game knows");
    }
}

/// The club's own choices from the "guild" parameter: everything else is the server's.
JsonValue ReadChoices(const Call& call) {
    const std::optional<JsonValue> node = JsonValue::TryParse(call.Text("guild"));
    if (!node || !node->IsObject()) {
        throw Refusal(Errors::kBadRequest, "the club is no record");
    }
    const std::string name = Trimmed((*node)["name"].AsString());
    const std::string description = Trimmed((*node)["description"].AsString());
    if (name.empty() || name.size() > kMaxNameBytes) {
        throw Refusal(Errors::kBadRequest, "a club's name is empty or too long");
    }
    if (description.size() > kMaxDescriptionBytes) {
        throw Refusal(Errors::kBadRequest, "a club's slogan is too long");
    }
    RequireOneOf((*node)["membershipType"], {"OPEN", "APPLY", "INVITE"}, "type");
    RequireOneOf((*node)["playstyle"], {"RELAXED", "ACTIVE", "COMPETITIVE"}, "play style");
    const int logo = (*node)["logo"].AsInt(-1);
    const int logoBg = (*node)["logoBg"].AsInt(-1);
    if (logo < 0 || logo > kMaxEmblemIndex || logoBg < 0 || logoBg > kMaxEmblemIndex) {
        throw Refusal(Errors::kBadRequest, "the club's emblem is none that the game has");
    }
    const std::string langId = (*node)["langId"].AsString("en");
    if (langId.empty() || langId.size() > 8) {
        throw Refusal(Errors::kBadRequest, "the club's language is no language id");
    }
    return JsonValue::Object({{"name", name},
                              {"description", description},
                              {"membershipType", (*node)["membershipType"].AsString()},
                              {"playstyle", (*node)["playstyle"].AsString()},
                              {"logo", logo},
                              {"logoBg", logoBg},
                              {"langId", langId}});
}

JsonValue GuildAnswer(const JsonValue& guild) {
    return JsonValue::Object({{"guild", OwnGuild(guild)}});
}

JsonValue ApplicationsOf(Call& call, const std::string& guildId) {
    JsonValue list = JsonValue::Array();
    for (const JsonMember& entry : call.store.List(kApplications)) {
        if (entry.value["guildId"].AsString() == guildId) {
            list.Add(entry.value);
        }
    }
    return list;
}

JsonValue OwnApplications(Call& call) {
    JsonValue list = JsonValue::Array();
    for (const JsonMember& entry : call.store.List(kApplications)) {
        if (entry.value["userId"].AsString() == call.Caller().Id()) {
            list.Add(entry.value);
        }
    }
    return list;
}

void DropApplicationsOf(Call& call, const std::string& userId) {
    for (const JsonMember& entry : call.store.List(kApplications)) {
        if (entry.value["userId"].AsString() == userId) {
            call.store.Remove(kApplications, entry.key);
        }
    }
}

void RequireNoGuild(Call& call) {
    if (GuildIdOf(call.store, call.Caller().Id())) {
        throw Refusal(Codes::kUserAlreadyInGuild, "the player is in a club already");
    }
}

void RequireRoom(const JsonValue& guild) {
    if (SizeOf(guild) >= kMaxGuildSize) {
        throw Refusal(Codes::kGuildFull, "the club is full");
    }
}

void RequireRank(const JsonValue& guild, const std::string& userId, int rank) {
    if (RankOf(guild, userId) < rank) {
        throw Refusal(Codes::kInsufficientRank, "the player's rank does not allow it");
    }
}

/// Joins the caller to a club that takes him, and forgets what else he asked for.
JsonValue Admit(Call& call, JsonValue guild, const std::string& userId) {
    SetRank(guild, userId, kMember);
    Save(call.store, guild);
    DropApplicationsOf(call, userId);
    call.store.Remove(kInvitations, Key(guild["id"].AsString(), userId));
    return guild;
}

// Founding and changing a club.

JsonValue CreateGuild(Call& call) {
    const JsonValue choices = ReadChoices(call);
    RequireNoGuild(call);
    const int number = call.store.Get(kCounter, "next").AsInt(0) + 1;
    call.store.Put(kCounter, "next", number);
    JsonValue guild = choices;
    guild.Set("id", "c" + std::to_string(number));
    guild.Set("leader", call.Caller().Id());
    guild.Set("managers", JsonValue::Array());
    guild.Set("members", JsonValue::Array());
    guild.Set("leagueId", kFirstLeagueId);
    guild.Set("leagueExp", 0);
    guild.Set("points", 0);
    guild.Set("guildMedals", JsonValue::Array());
    guild.Set("isNew", true);
    guild.Set("createdAt", NowMilliseconds());
    Save(call.store, guild);
    DropApplicationsOf(call, call.Caller().Id());
    return GuildAnswer(guild);
}

JsonValue EditGuild(Call& call) {
    const JsonValue choices = ReadChoices(call);
    JsonValue guild = RequireOwnGuild(call);
    RequireRank(guild, call.Caller().Id(), kLeader);
    for (const JsonMember& choice : choices.Members()) {
        guild.Set(choice.key, choice.value);
    }
    Save(call.store, guild);
    if (guild["membershipType"].AsString() != "APPLY") {
        for (const JsonValue& application : ApplicationsOf(call, guild["id"].AsString()).Items()) {
            call.store.Remove(kApplications, Key(guild["id"].AsString(), application["userId"].AsString()));
        }
    }
    return GuildAnswer(guild);
}

JsonValue GetPlayerGuildInfo(Call& call) {
    const std::optional<std::string> guildId = GuildIdOf(call.store, call.Caller().Id());
    if (!guildId) {
        return JsonValue::Object({{"guildApplications", OwnApplications(call)}});
    }
    const JsonValue guild = RequireGuild(call.store, *guildId);
    JsonValue answer = GuildAnswer(guild);
    if (RankOf(guild, call.Caller().Id()) >= kManager && guild["membershipType"].AsString() == "APPLY") {
        answer.Set("guildApplications", ApplicationsOf(call, *guildId));
    }
    return answer;
}

JsonValue GetStrangerGuildInfo(Call& call) {
    const std::optional<std::string> guildId = GuildIdOf(call.store, call.Text("otherUserId"));
    if (!guildId) {
        return JsonValue::Object();
    }
    return JsonValue::Object({{"guild", Summary(RequireGuild(call.store, *guildId))}});
}

/// A leader who leaves hands the club to his first manager, else to his first member; the last one out disbands it.
JsonValue LeaveGuild(Call& call) {
    JsonValue guild = RequireOwnGuild(call);
    const std::string self = call.Caller().Id();
    if (SizeOf(guild) == 1) {
        Disband(call.store, guild);
        for (const JsonMember& entry : call.store.List(kApplications)) {
            if (entry.value["guildId"] == guild["id"]) {
                call.store.Remove(kApplications, entry.key);
            }
        }
        return JsonValue::Object();
    }
    if (RankOf(guild, self) == kLeader) {
        const std::vector<std::string> people = People(guild);
        const std::string heir = people.at(1);
        SetRank(guild, heir, kLeader);
    }
    SetRank(guild, self, 0);
    Save(call.store, guild);
    return JsonValue::Object();
}

// Joining.

/// An open club takes anyone; an invitation lets him into any club.
JsonValue JoinGuild(Call& call) {
    const std::string guildId = call.Text("guildId");
    const std::string self = call.Caller().Id();
    RequireNoGuild(call);
    JsonValue guild = RequireGuild(call.store, guildId);
    const bool invited = !call.store.Get(kInvitations, Key(guildId, self)).IsNull();
    if (!invited && guild["membershipType"].AsString() != "OPEN") {
        throw Refusal(Codes::kGuildTypeInvalid, "the club takes nobody who comes by himself");
    }
    RequireRoom(guild);
    if (invited) {
        call.Caller().RemoveMessages([&](const JsonValue& message) {
            return message["_t"].AsString() == "GuildInviteMessageNode" && message["guildId"].AsString() == guildId;
        });
    }
    return GuildAnswer(Admit(call, std::move(guild), self));
}

JsonValue ApplyToGuild(Call& call) {
    const std::string guildId = call.Text("guildId");
    const std::string self = call.Caller().Id();
    RequireNoGuild(call);
    const JsonValue guild = RequireGuild(call.store, guildId);
    if (guild["membershipType"].AsString() != "APPLY") {
        throw Refusal(Codes::kGuildTypeInvalid, "the club takes no applications");
    }
    RequireRoom(guild);
    const JsonValue declined = call.store.Get(kDeclines, Key(guildId, self));
    if (!declined.IsNull() && NowMilliseconds() < declined.AsInt64() + kDeclineMilliseconds) {
        throw Refusal(Codes::kUserCurrentlyDeclined, "the club declined the player a short while ago");
    }
    if (call.store.Get(kApplications, Key(guildId, self)).IsNull()) {
        call.store.Put(
            kApplications, Key(guildId, self),
            JsonValue::Object({{"guildId", guildId}, {"userId", self}, {"createdAtTime", NowMilliseconds()}}));
    }
    return JsonValue::Object();
}

JsonValue GetGuildApplications(Call& call) {
    const JsonValue guild = RequireOwnGuild(call);
    RequireRank(guild, call.Caller().Id(), kManager);
    return JsonValue::Object({{"guildApplications", ApplicationsOf(call, guild["id"].AsString())}});
}

JsonValue RequireApplication(Call& call, const JsonValue& guild, const std::string& applicant) {
    JsonValue application = call.store.Get(kApplications, Key(guild["id"].AsString(), applicant));
    if (application.IsNull()) {
        throw Refusal(Codes::kMissingApplication, "there is no such application");
    }
    return application;
}

JsonValue AcceptApplication(Call& call) {
    const std::string applicant = call.Text("otherUserId");
    JsonValue guild = RequireOwnGuild(call);
    RequireRank(guild, call.Caller().Id(), kManager);
    RequireApplication(call, guild, applicant);
    if (const std::optional<std::string> other = GuildIdOf(call.store, applicant)) {
        call.store.Remove(kApplications, Key(guild["id"].AsString(), applicant));
        throw Refusal(*other == guild["id"].AsString() ? Codes::kApplicantInGuild : Codes::kApplicantInAnotherGuild,
                      "the applicant is in a club already");
    }
    RequireRoom(guild);
    guild = Admit(call, std::move(guild), applicant);
    SendMessage(call.store, applicant, "GuildAcceptMessageNode", guild);
    return GuildAnswer(guild);
}

JsonValue DeclineApplication(Call& call) {
    const std::string applicant = call.Text("otherUserId");
    const JsonValue guild = RequireOwnGuild(call);
    RequireRank(guild, call.Caller().Id(), kManager);
    RequireApplication(call, guild, applicant);
    call.store.Remove(kApplications, Key(guild["id"].AsString(), applicant));
    call.store.Put(kDeclines, Key(guild["id"].AsString(), applicant), NowMilliseconds());
    SendMessage(call.store, applicant, "GuildDeclineMessageNode", guild);
    return GuildAnswer(guild);
}

// Invitations.

JsonValue InviteToGuild(Call& call) {
    const std::string invitee = call.Text("otherUserId");
    const JsonValue guild = RequireOwnGuild(call);
    const std::string guildId = guild["id"].AsString();
    RequireRank(guild, call.Caller().Id(), kManager);
    if (!Player::Find(call.store, invitee)) {
        throw Refusal(Errors::kMissingUser, "there is no such player");
    }
    if (RankOf(guild, invitee) != 0) {
        throw Refusal(Codes::kUserAlreadyInGuild, "the player is in the club already");
    }
    if (GuildIdOf(call.store, invitee)) {
        throw Refusal(Codes::kUserAlreadyInAnotherGuild, "the player is in another club");
    }
    RequireRoom(guild);
    if (call.store.Get(kInvitesOff, invitee).AsBool()) {
        throw Refusal(Codes::kUserDisabledInvites, "the player takes no invitations");
    }
    if (!call.store.Get(kInvitations, Key(guildId, invitee)).IsNull()) {
        throw Refusal(Codes::kUserAlreadyInvited, "the player is invited already");
    }
    const JsonValue declined = call.store.Get(kDeclines, Key(guildId, invitee));
    if (!declined.IsNull() && NowMilliseconds() < declined.AsInt64() + kDeclineMilliseconds) {
        throw Refusal(Codes::kUserRecentlyDeclinedInvite, "the player declined an invitation a short while ago");
    }
    call.store.Put(kInvitations, Key(guildId, invitee), NowMilliseconds());
    SendMessage(call.store, invitee, "GuildInviteMessageNode", guild);
    return GuildAnswer(guild);
}

JsonValue DeclineGuildInvite(Call& call) {
    const std::string guildId = call.Text("guildId");
    const std::string self = call.Caller().Id();
    if (call.store.Get(kInvitations, Key(guildId, self)).IsNull()) {
        throw Refusal(Codes::kUserNotInvited, "the player has no invitation of that club");
    }
    call.store.Remove(kInvitations, Key(guildId, self));
    call.store.Put(kDeclines, Key(guildId, self), NowMilliseconds());
    call.Caller().RemoveMessages([&](const JsonValue& message) {
        return message["_t"].AsString() == "GuildInviteMessageNode" && message["guildId"].AsString() == guildId;
    });
    return JsonValue::Object();
}

// Ranks.

JsonValue KickMember(Call& call) {
    const std::string kickee = call.Text("otherUserId");
    JsonValue guild = RequireOwnGuild(call);
    const std::string self = call.Caller().Id();
    const int ownRank = RankOf(guild, self);
    const int kickeeRank = RankOf(guild, kickee);
    if (kickeeRank == 0) {
        throw Refusal(Codes::kUserNotInSameGuild, "the player is not in the club");
    }
    if (ownRank < kManager || kickee == self || kickeeRank >= ownRank) {
        throw Refusal(Codes::kInsufficientRank, "the player's rank does not allow it");
    }
    SetRank(guild, kickee, 0);
    Save(call.store, guild);
    call.store.Put(kDeclines, Key(guild["id"].AsString(), kickee), NowMilliseconds());
    SendMessage(call.store, kickee, "GuildKickMessageNode", guild);
    return GuildAnswer(guild);
}

const char* RankName(int rank) {
    return rank == kLeader ? "LEADER" : rank == kManager ? "MANAGER" : "MEMBER";
}

int ReadRank(const Call& call) {
    const int rank = call.Int("rank");
    if (rank != kLeader && rank != kManager && rank != kMember) {
        throw Refusal(Errors::kBadRequest, "no such rank");
    }
    return rank;
}

JsonValue ChangeMembershipRank(Call& call) {
    const std::string other = call.Text("otherUserId");
    const int rank = ReadRank(call);
    JsonValue guild = RequireOwnGuild(call);
    const std::string self = call.Caller().Id();
    const int ownRank = RankOf(guild, self);
    const int otherRank = RankOf(guild, other);
    if (otherRank == 0) {
        throw Refusal(Codes::kUserNotInSameGuild, "the player is not in the club");
    }
    if (ownRank < kManager || other == self || otherRank >= ownRank) {
        throw Refusal(Codes::kInsufficientRank, "the player's rank does not allow it");
    }
    if (rank > ownRank) {
        throw Refusal(Codes::kCannotPromoteAboveRank, "nobody gives a rank above his own");
    }
    if (rank == otherRank) {
        throw Refusal(Codes::kCannotBePromoted, "the player has that rank already");
    }
    SetRank(guild, other, rank);
    Save(call.store, guild);
    SendMessage(call.store, other, "GuildPromoteMessageNode", guild, JsonValue::Object({{"rank", RankName(rank)}}));
    return GuildAnswer(guild);
}

/// Only down: a leader must hand his club to someone first, and nobody raises himself.
JsonValue ChangeOwnRank(Call& call) {
    const int rank = ReadRank(call);
    JsonValue guild = RequireOwnGuild(call);
    const std::string self = call.Caller().Id();
    const int ownRank = RankOf(guild, self);
    if (rank >= ownRank || ownRank == kLeader) {
        throw Refusal(Codes::kCannotBePromoted, "nobody raises his own rank, and a leader hands over first");
    }
    SetRank(guild, self, rank);
    Save(call.store, guild);
    return GuildAnswer(guild);
}

void OnSetDisableGuildInvites(Call& call, const JsonValue& command) {
    const std::string self = call.Caller().Id();
    if (command["value"].AsBool()) {
        call.store.Put(kInvitesOff, self, true);
        call.Caller().RemoveMessages(
            [](const JsonValue& message) { return message["_t"].AsString() == "GuildInviteMessageNode"; });
    } else {
        call.store.Remove(kInvitesOff, self);
    }
}

}  // namespace

void RegisterGuildSearches();

void RegisterProcessGuildRequest() {
    AddFunction(kFunction, "CreateGuild", Access::RetryableSession, CreateGuild);
    AddFunction(kFunction, "EditGuild", Access::Session, EditGuild);
    AddFunction(kFunction, "GetPlayerGuildInfo", Access::Session, GetPlayerGuildInfo);
    AddFunction(kFunction, "GetStrangerGuildInfo", Access::Session, GetStrangerGuildInfo);
    AddFunction(kFunction, "LeaveGuild", Access::Session, LeaveGuild);
    AddFunction(kFunction, "JoinGuild", Access::Session, JoinGuild);
    AddFunction(kFunction, "ApplyToGuild", Access::Session, ApplyToGuild);
    AddFunction(kFunction, "GetGuildApplications", Access::Session, GetGuildApplications);
    AddFunction(kFunction, "AcceptApplication", Access::Session, AcceptApplication);
    AddFunction(kFunction, "DeclineApplication", Access::Session, DeclineApplication);
    AddFunction(kFunction, "InviteToGuild", Access::Session, InviteToGuild);
    AddFunction(kFunction, "DeclineGuildInvite", Access::Session, DeclineGuildInvite);
    AddFunction(kFunction, "KickMember", Access::Session, KickMember);
    AddFunction(kFunction, "ChangeMembershipRank", Access::Session, ChangeMembershipRank);
    AddFunction(kFunction, "ChangeOwnRank", Access::Session, ChangeOwnRank);
    AddReaction("SetDisableGuildInvites", OnSetDisableGuildInvites);
    RegisterGuildSearches();
}

}  // namespace Backend
