/*
 * Checks the decisions behind the club menus without opening them: who may edit whom, which rank
 * changes are offered, and in which order search results are listed. The rank tests act as
 * different players by changing the local player's userId; the search tests build clubs with
 * Club() and pass them to the static Sort().
 */
#include <gmock/gmock.h>

#include "game/guilds/menus/GuildMembers.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "tests/support/PlayerFixture.h"

namespace {

using Rank = GuildMembershipRankType;

class ClubScreens : public PlayerFixture {
protected:
    ClubScreens() {
        GameData::Load(R"(<guildSettings id="1000001" maxGuildSize="20"/>)");
        club.leader = "lea";
        club.managers = {"max", "mia"};
        club.members = {"sam", "sue"};
    }

    GuildSummary club;
};

Ptr<GuildSummary> Club(const char* name, GuildType type, int members, const char* langId = "en") {
    const auto club = Make<GuildSummary>();
    club->name = name;
    club->type = type;
    club->langId = langId;
    // Adds one entry fewer than the count, as a club's leader is held outside this list. The count
    // must be at least 1, because 0 would turn into a huge size here.
    club->members.assign(members - 1, "someone");
    return club;
}

std::vector<std::string> Names(const SearchGuildPanel::Guilds& guilds) {
    std::vector<std::string> names;
    for (const Ptr<GuildSummary>& guild : guilds) {
        names.push_back(guild->name);
    }
    return names;
}

}  // namespace

TEST_F(ClubScreens, LeadersEditEveryoneAndManagersOnlyMembersAndThemselves) {
    struct Case {
        const char* editor;
        const char* member;
        bool mayEdit;
    };
    // The leader may edit others but not herself, a manager may edit himself but no other manager,
    // and a plain member may edit nobody.
    for (const Case& test :
         {Case{"lea", "max", true}, Case{"lea", "lea", false}, Case{"max", "sam", true}, Case{"max", "max", true},
          Case{"max", "mia", false}, Case{"max", "lea", false}, Case{"sam", "sam", false}, Case{"sam", "sue", false}}) {
        player.userId = test.editor;
        EXPECT_EQ(MyGuildMemberEntry::CanEdit(club, test.member), test.mayEdit) << test.editor << " on " << test.member;
    }

    player.userId = "max";
    EXPECT_TRUE(EditGuildMemberMenu::IsChangeAllowed(club, "sam", Rank::MANAGER));
    EXPECT_FALSE(EditGuildMemberMenu::IsChangeAllowed(club, "sam", Rank::LEADER));
    EXPECT_TRUE(EditGuildMemberMenu::IsChangeAllowed(club, "max", Rank::MEMBER)) << "a manager may step down";
    player.userId = "lea";
    EXPECT_TRUE(EditGuildMemberMenu::IsChangeAllowed(club, "max", Rank::LEADER)) << "the leader may hand over";
    // A leader cannot just step down; the rank is given up by making someone else leader, as in
    // the line before.
    EXPECT_FALSE(EditGuildMemberMenu::IsChangeAllowed(club, "lea", Rank::MANAGER));
}

TEST_F(ClubScreens, SearchResultsPutTheSearchLanguageFirstThenOpenClubsThenTheBiggest) {
    SearchGuildPanel::Guilds guilds = {Club("Big", GuildType::OPEN, 25, "es"), Club("Small", GuildType::OPEN, 3),
                                       Club("Apply", GuildType::APPLY, 30), Club("Invite", GuildType::INVITE, 2)};
    // Copied before the first sort, so that both sorts start from the same order.
    SearchGuildPanel::Guilds anyLanguage = guilds;
    SearchGuildPanel::Sort(guilds, std::string("en"));
    // "Big" is in another language and falls behind despite its 25 members. Of the rest "Small" is
    // open, which counts for more than the 30 members of "Apply".
    EXPECT_EQ(Names(guilds).front(), "Small");
    SearchGuildPanel::Sort(anyLanguage, std::nullopt);
    // Without a language the two open clubs lead, and 25 members beat 3.
    EXPECT_EQ(Names(anyLanguage).front(), "Big");
    EXPECT_THAT(Names(anyLanguage), testing::UnorderedElementsAre("Big", "Small", "Apply", "Invite"));
}

TEST_F(ClubScreens, SortingEndsInBoundsThoughInvitationClubsAreNotOrderedByType) {
    SearchGuildPanel::Guilds guilds;
    // Mixes three types, two names and sizes from 1 to 5, which gives many ties. An inconsistent
    // comparison can drive a standard sort out of its range, so the test asks just that the sort
    // ends with all 60 clubs and leaves their order open.
    for (int i = 0; i < 60; ++i) {
        const GuildType type = i % 3 == 0 ? GuildType::OPEN : i % 3 == 1 ? GuildType::APPLY : GuildType::INVITE;
        guilds.push_back(Club(i % 2 ? "b" : "a", type, 1 + (i * 7) % 5));
    }
    SearchGuildPanel::Sort(guilds, std::nullopt);
    EXPECT_EQ(guilds.size(), 60u);
}
