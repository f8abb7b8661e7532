#include "backend/functions/guilds/ProcessGuildRequest.h"

#include <algorithm>

#include "backend/functions/Rights.h"
#include "backend/functions/TypedTexts.h"
#include "backend/functions/guilds/ClubEvents.h"
#include "backend/functions/guilds/ClubGifts.h"
#include "backend/functions/guilds/GuildRules.h"
#include "backend/functions/guilds/GuildStore.h"
#include "backend/neighbours/NeighbourDeeds.h"

namespace Backend {
namespace {

using namespace Guilds;

constexpr const char* kFunction = "ProcessGuildRequest";
/// When a club last turned a player down, or a player a club's invitation.
constexpr const char* kDeclines = "clubDeclines";
constexpr const char* kInvitesOff = "clubInvitesOff";
constexpr std::size_t kMaxNameBytes = 96;
constexpr std::size_t kMaxDescriptionBytes = 1000;
constexpr int kMaxEmblemIndex = 99;
constexpr std::size_t kMaxLangIdBytes = 8;

std::string Key(const std::string& clubId, const std::string& userId) {
    return clubId + "/" + userId;
}

bool IsOneOf(const JsonValue& value, std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [&](const char* name) { return value.AsString() == name; });
}

struct Choices {
    std::string name;
    /// Everything of the club's own but its name.
    JsonValue body;
};

/// The club's own choices from the "guild" record: everything else is the server's.
Choices ReadChoices(const Call& call) {
    const JsonValue node = call.Record("guild");
    const std::string name = CleanTyped(node["name"].AsString());
    const std::string description = CleanTyped(node["description"].AsString());
    Require(!name.empty() && name.size() <= kMaxNameBytes, Errors::kBadParameter, "A club's name is empty or too long");
    Require(description.size() <= kMaxDescriptionBytes, Errors::kBadParameter, "A club's slogan is too long");
    Require(IsOneOf(node["membershipType"], {"OPEN", "APPLY", "INVITE"}), Errors::kBadParameter,
            "The club's type is none that the game knows");
    Require(IsOneOf(node["playstyle"], {"RELAXED", "ACTIVE", "COMPETITIVE"}), Errors::kBadParameter,
            "The club's play style is none that the game knows");
    const Fields fields(node);
    const int logo = fields.Int("logo");
    const int logoBg = fields.Int("logoBg");
    Require(logo >= 0 && logo <= kMaxEmblemIndex && logoBg >= 0 && logoBg <= kMaxEmblemIndex, Errors::kBadParameter,
            "The club's emblem is none that the game has");
    const std::string langId = node["langId"].AsString("en");
    Require(!langId.empty() && langId.size() <= kMaxLangIdBytes, Errors::kBadParameter,
            "The club's language is no language id");
    return {name, JsonValue::Object({{"description", description},
                                     {"membershipType", node["membershipType"].AsString()},
                                     {"playstyle", node["playstyle"].AsString()},
                                     {"logo", logo},
                                     {"logoBg", logoBg},
                                     {"langId", langId}})};
}

JsonValue GuildAnswer(Store& store, const std::string& clubId) {
    return JsonValue::Object({{"guild", OwnGuild(store, *Clubs::Find(store, clubId))}});
}

JsonValue Applications(const std::vector<ClubRequest>& requests) {
    JsonValue list = JsonValue::Array();
    for (const ClubRequest& request : requests) {
        list.Add(JsonValue::Object(
            {{"guildId", request.clubId}, {"userId", request.userId}, {"createdAtTime", request.created}}));
    }
    return list;
}

bool IsRecent(Call& call, const char* collection, const std::string& key) {
    const JsonValue when = call.store.Get(collection, key);
    return !when.IsNull() && call.Now() < when.AsInt64() + kDeclineMilliseconds;
}

void RequireNoClub(Call& call) {
    Require(!Clubs::MembershipOf(call.store, call.Caller().Id()), Errors::kUserAlreadyInClub,
            "The player is in a club already");
}

std::string TypeOf(const Club& club) {
    return club.body["membershipType"].AsString();
}

// Founding and changing a club.

JsonValue CreateGuild(Call& call) {
    const Choices choices = ReadChoices(call);
    RequireNoClub(call);
    JsonValue body = choices.body;
    body.Set("leagueId", kFirstLeagueId);
    body.Set("leagueExp", 0);
    body.Set("points", 0);
    body.Set("guildMedals", JsonValue::Array());
    body.Set("isNew", true);
    const std::optional<std::string> clubId =
        Clubs::Create(call.store, choices.name, body, call.Caller().Id(), call.Now());
    Require(clubId.has_value(), Errors::kBadParameter, "Another club has that name");
    ClubGifts::JoinedDirectly(call.store, call.Caller().Id(), call.Now());
    return GuildAnswer(call.store, *clubId);
}

JsonValue EditGuild(Call& call) {
    const Choices choices = ReadChoices(call);
    const ClubMember own = Rights::OwnClubRank(call, ClubRanks::kLeader);
    const Club club = *Clubs::Find(call.store, own.clubId);
    Require(choices.name == club.name || Clubs::Rename(call.store, club.id, choices.name), Errors::kBadParameter,
            "Another club has that name");
    JsonValue body = club.body;
    for (const JsonMember& choice : choices.body.Members()) {
        body.Set(choice.key, choice.value);
    }
    Clubs::SetBody(call.store, club.id, body);
    if (body["membershipType"].AsString() != "APPLY") {
        for (const ClubRequest& application : Clubs::ApplicationsTo(call.store, club.id)) {
            Clubs::RemoveApplication(call.store, club.id, application.userId);
        }
    }
    return GuildAnswer(call.store, club.id);
}

/// A leader or manager of a club that takes applications also hears of them.
JsonValue GetPlayerGuildInfo(Call& call) {
    const std::optional<ClubMember> own = Clubs::MembershipOf(call.store, call.Caller().Id());
    if (!own) {
        return JsonValue::Object(
            {{"guildApplications", Applications(Clubs::ApplicationsOf(call.store, call.Caller().Id()))}});
    }
    // The club's points count what its members have served so far.
    ClubEvents::FoldInClub(call.store, own->clubId, call.Now());
    JsonValue answer = GuildAnswer(call.store, own->clubId);
    if (own->rank >= ClubRanks::kManager && answer["guild"]["membershipType"].AsString() == "APPLY") {
        answer.Set("guildApplications", Applications(Clubs::ApplicationsTo(call.store, own->clubId)));
    }
    return answer;
}

JsonValue GetStrangerGuildInfo(Call& call) {
    const std::optional<Club> club = ClubOf(call.store, call.Text("otherUserId"));
    return club ? JsonValue::Object({{"guild", Summary(call.store, *club)}}) : JsonValue::Object();
}

/// A leader who leaves hands the club to his first manager, else to his first member; the last one out disbands it.
JsonValue LeaveGuild(Call& call) {
    const ClubMember own = Rights::OwnClub(call);
    const std::vector<ClubMember> members = Clubs::Members(call.store, own.clubId);
    if (members.size() == 1) {
        Clubs::Delete(call.store, own.clubId);
        return JsonValue::Object();
    }
    Clubs::RemoveMember(call.store, own.userId);
    if (own.rank == ClubRanks::kLeader) {
        Clubs::SetRank(call.store, Clubs::Members(call.store, own.clubId).front().userId, ClubRanks::kLeader);
    }
    return JsonValue::Object();
}

// Joining.

/// An open club takes anyone; an invitation lets one into any club.
JsonValue JoinGuild(Call& call) {
    const std::string clubId = call.Text("guildId");
    const std::string self = call.Caller().Id();
    RequireNoClub(call);
    const Club club = Rights::ExistingClub(call, clubId);
    const std::vector<ClubRequest> invitations = Clubs::InvitationsOf(call.store, self);
    const bool invited = std::ranges::any_of(invitations, [&](const ClubRequest& i) { return i.clubId == clubId; });
    Require(invited || TypeOf(club) == "OPEN", Codes::kGuildTypeInvalid, "The club takes nobody who comes by himself");
    RequireRoom(call.store, club);
    call.Caller().RemoveMessages([&](const JsonValue& message) {
        return message["_t"].AsString() == "GuildInviteMessageNode" && message["guildId"].AsString() == clubId;
    });
    Clubs::AddMember(call.store, clubId, self, ClubRanks::kMember, call.Now());
    ClubGifts::JoinedDirectly(call.store, self, call.Now());
    return GuildAnswer(call.store, clubId);
}

JsonValue ApplyToGuild(Call& call) {
    const std::string clubId = call.Text("guildId");
    const std::string self = call.Caller().Id();
    RequireNoClub(call);
    const Club club = Rights::ExistingClub(call, clubId);
    Require(TypeOf(club) == "APPLY", Codes::kGuildTypeInvalid, "The club takes no applications");
    RequireRoom(call.store, club);
    Require(!IsRecent(call, kDeclines, Key(clubId, self)), Codes::kUserCurrentlyDeclined,
            "The club declined the player a short while ago");
    Clubs::RemoveApplication(call.store, clubId, self);
    Clubs::AddApplication(call.store, {clubId, self, JsonValue::Object(), call.Now()});
    return JsonValue::Object();
}

JsonValue GetGuildApplications(Call& call) {
    const ClubMember own = Rights::OwnClubRank(call, ClubRanks::kManager);
    return JsonValue::Object({{"guildApplications", Applications(Clubs::ApplicationsTo(call.store, own.clubId))}});
}

void RequireApplication(Call& call, const std::string& clubId, const std::string& applicant) {
    const std::vector<ClubRequest> applications = Clubs::ApplicationsTo(call.store, clubId);
    Require(std::ranges::any_of(applications, [&](const ClubRequest& a) { return a.userId == applicant; }),
            Codes::kMissingApplication, "There is no such application");
}

JsonValue AcceptApplication(Call& call) {
    const std::string applicant = call.Text("otherUserId");
    const ClubMember own = Rights::OwnClubRank(call, ClubRanks::kManager);
    RequireApplication(call, own.clubId, applicant);
    if (const std::optional<ClubMember> other = Clubs::MembershipOf(call.store, applicant)) {
        throw Refusal(other->clubId == own.clubId ? Codes::kApplicantInGuild : Codes::kApplicantInAnotherGuild,
                      "The applicant is in a club already");
    }
    const Club club = *Clubs::Find(call.store, own.clubId);
    RequireRoom(call.store, club);
    Clubs::AddMember(call.store, club.id, applicant, ClubRanks::kMember, call.Now());
    ClubGifts::JoinedByApplication(call.store, applicant, club.id);
    SendMessage(call.store, applicant, "GuildAcceptMessageNode", club);
    return GuildAnswer(call.store, club.id);
}

JsonValue DeclineApplication(Call& call) {
    const std::string applicant = call.Text("otherUserId");
    const ClubMember own = Rights::OwnClubRank(call, ClubRanks::kManager);
    RequireApplication(call, own.clubId, applicant);
    Clubs::RemoveApplication(call.store, own.clubId, applicant);
    call.store.Put(kDeclines, Key(own.clubId, applicant), call.Now());
    SendMessage(call.store, applicant, "GuildDeclineMessageNode", *Clubs::Find(call.store, own.clubId));
    return GuildAnswer(call.store, own.clubId);
}

// Invitations.

JsonValue InviteToGuild(Call& call) {
    const Player invitee = call.Other("otherUserId");
    const ClubMember own = Rights::OwnClubRank(call, ClubRanks::kManager);
    const Club club = *Clubs::Find(call.store, own.clubId);
    if (const std::optional<ClubMember> theirs = Clubs::MembershipOf(call.store, invitee.Id())) {
        Require(theirs->clubId != club.id, Errors::kUserAlreadyInClub, "The player is in the club already");
        throw Refusal(Codes::kUserAlreadyInAnotherGuild, "The player is in another club");
    }
    RequireRoom(call.store, club);
    Require(!call.store.Get(kInvitesOff, invitee.Id()).AsBool(), Codes::kUserDisabledInvites,
            "The player takes no invitations");
    const std::vector<ClubRequest> invitations = Clubs::InvitationsOf(call.store, invitee.Id());
    Require(std::ranges::none_of(invitations, [&](const ClubRequest& i) { return i.clubId == club.id; }),
            Codes::kUserAlreadyInvited, "The player is invited already");
    Require(!IsRecent(call, kDeclines, Key(club.id, invitee.Id())), Codes::kUserRecentlyDeclinedInvite,
            "The player declined an invitation a short while ago");
    Clubs::AddInvitation(call.store,
                         {club.id, invitee.Id(), JsonValue::Object({{"inviter", call.Caller().Id()}}), call.Now()});
    SendMessage(call.store, invitee.Id(), "GuildInviteMessageNode", club);
    return GuildAnswer(call.store, club.id);
}

JsonValue DeclineGuildInvite(Call& call) {
    const std::string clubId = call.Text("guildId");
    const std::string self = call.Caller().Id();
    Require(Clubs::RemoveInvitation(call.store, clubId, self), Codes::kUserNotInvited,
            "The player has no invitation of that club");
    call.store.Put(kDeclines, Key(clubId, self), call.Now());
    call.Caller().RemoveMessages([&](const JsonValue& message) {
        return message["_t"].AsString() == "GuildInviteMessageNode" && message["guildId"].AsString() == clubId;
    });
    return JsonValue::Object();
}

// Ranks.

/// Someone else in the caller's club, of a lower rank than his.
ClubMember RequireBelow(Call& call, const ClubMember& own, const Player& other) {
    const ClubMember theirs = Rights::InSameClub(call, other);
    Require(own.rank >= ClubRanks::kManager && theirs.rank < own.rank, Errors::kInsufficientRank,
            "The player's rank does not allow it");
    return theirs;
}

JsonValue KickMember(Call& call) {
    const Player kickee = call.Other("otherUserId");
    const ClubMember own = Rights::OwnClub(call);
    RequireBelow(call, own, kickee);
    Clubs::RemoveMember(call.store, kickee.Id());
    call.store.Put(kDeclines, Key(own.clubId, kickee.Id()), call.Now());
    SendMessage(call.store, kickee.Id(), "GuildKickMessageNode", *Clubs::Find(call.store, own.clubId));
    return GuildAnswer(call.store, own.clubId);
}

int ReadRank(const Call& call) {
    const int rank = call.Int("rank");
    Require(rank == ClubRanks::kLeader || rank == ClubRanks::kManager || rank == ClubRanks::kMember,
            Errors::kBadParameter, "No such rank");
    return rank;
}

const char* RankName(int rank) {
    return rank == ClubRanks::kLeader ? "LEADER" : rank == ClubRanks::kManager ? "MANAGER" : "MEMBER";
}

/// A leader who makes another the leader becomes a manager himself.
JsonValue ChangeMembershipRank(Call& call) {
    const Player other = call.Other("otherUserId");
    const int rank = ReadRank(call);
    const ClubMember own = Rights::OwnClub(call);
    const ClubMember theirs = RequireBelow(call, own, other);
    Require(rank <= own.rank, Codes::kCannotPromoteAboveRank, "Nobody gives a rank above his own");
    Require(rank != theirs.rank, Codes::kCannotBePromoted, "The player has that rank already");
    if (rank == ClubRanks::kLeader) {
        Clubs::SetRank(call.store, own.userId, ClubRanks::kManager);
    }
    Clubs::SetRank(call.store, other.Id(), rank);
    SendMessage(call.store, other.Id(), "GuildPromoteMessageNode", *Clubs::Find(call.store, own.clubId),
                JsonValue::Object({{"rank", RankName(rank)}}));
    return GuildAnswer(call.store, own.clubId);
}

/// Only down: a leader hands his club to someone first, and nobody raises himself.
JsonValue ChangeOwnRank(Call& call) {
    const int rank = ReadRank(call);
    const ClubMember own = Rights::OwnClub(call);
    Require(rank < own.rank && own.rank != ClubRanks::kLeader, Codes::kCannotBePromoted,
            "Nobody raises his own rank, and a leader hands over first");
    Clubs::SetRank(call.store, own.userId, rank);
    return GuildAnswer(call.store, own.clubId);
}

void OnSetDisableGuildInvites(Call& call, const JsonValue& command) {
    const std::string self = call.Caller().Id();
    if (!command["value"].AsBool()) {
        call.store.Remove(kInvitesOff, self);
        return;
    }
    call.store.Put(kInvitesOff, self, true);
    call.Caller().RemoveMessages(
        [](const JsonValue& message) { return message["_t"].AsString() == "GuildInviteMessageNode"; });
    for (const ClubRequest& invitation : Clubs::InvitationsOf(call.store, self)) {
        Clubs::RemoveInvitation(call.store, invitation.clubId, self);
    }
}

}  // namespace

void RegisterGuildSearches();

void RegisterProcessGuildRequest() {
    ClubGifts::RegisterClubGifts();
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
    AddNeighbourHour("ServeClubOrders", ClubEvents::ServeClubOrders);
}

}  // namespace Backend
