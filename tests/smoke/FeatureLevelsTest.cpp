// Holds that a fresh start meets every feature of the game by level 15, where the story leads every player: each
// feature's gate is read where the game data keeps it, and the way the player comes to the feature is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/smoke/Economy.h"

namespace {

using namespace BalanceFiles;

constexpr int kTopLevel = 15;
constexpr int kNewPlayer = 13001;
constexpr int kPlayerAvatar = 3001;

/// How a player comes to a feature once its level is reached.
enum class Way {
    /// Its building stands in the town from the start, as a lot or built.
    StandsFromStart,
    /// Its building is put up by the town itself in a place of its own, where nobody builds, and is never sold.
    PutUpByTheTown,
    /// It comes to the player by itself: a speech, a pop-up, a HUD button, a friend on the bar, the mail.
    ComesByItself,
    /// It comes around on the calendar, every week or every year.
    ComesAround,
    /// The player's own avatar carries it from the start.
    CarriedByTheAvatar,
};

struct Feature {
    std::string_view name;
    int recordId;
    /// Where the feature's level gate lies below its record, as names of children; empty for the record's own
    /// requirements. A last name that starts with @ is an attribute that gives the level itself.
    std::vector<std::string_view> gate;
    Way way;
    /// The building of a feature that stands or is put up; the record itself when 0.
    int buildingId = 0;
};

const std::vector<Feature>& Features() {
    static const std::vector<Feature> features = {
        {"linking the town to an account", 1150101, {"@minLinkAccountLevel"}, Way::ComesByItself},
        {"the backup reminder", 1150101, {"popup", "requirements"}, Way::ComesByItself},
        {"the backup button on the HUD", 1150101, {"appearHudButtonRequirements"}, Way::ComesByItself},
        {"friends on the bar, and their visits", 3101, {}, Way::ComesByItself},
        {"the mailbox", 204021, {}, Way::PutUpByTheTown},
        {"help from friends on the bar", 1030002, {}, Way::ComesByItself},
        {"the help bar", 140502, {}, Way::ComesByItself},
        {"gifts between friends", 147001, {}, Way::ComesByItself},
        {"the news", 204022, {}, Way::PutUpByTheTown},
        {"customer-service and promotional gifts", 147111, {}, Way::ComesAround},
        {"inviting friends", 147301, {}, Way::ComesAround},
        {"the trading stall and the market",
         500010,
         {"components", "buildableBuilding", "requirements"},
         Way::StandsFromStart},
        {"the stall's tutorial", 300004, {}, Way::ComesByItself},
        {"a food club: its hut", 250303, {"components", "buildableBuilding", "requirements"}, Way::StandsFromStart},
        {"a food club: founding one", 1000001, {"createGuildRequirements"}, Way::StandsFromStart, 250303},
        {"a food club: joining one and its chat",
         250303,
         {"components", "foodClubBuilding", "buildingRequirements"},
         Way::StandsFromStart},
        {"the club event", 490001, {}, Way::ComesAround},
        {"the bingo board", 720100, {}, Way::ComesAround},
        {"the chef challenge", 620001, {}, Way::ComesAround},
        {"the community event", 204017, {"components", "communityEventBuilding", "requirements"}, Way::PutUpByTheTown},
        {"the daily wheel", 204005, {}, Way::PutUpByTheTown},
        {"the delayed gift", 301010, {}, Way::ComesByItself},
        {"the advent calendar", 340101, {}, Way::ComesAround},
        {"the prize tent", 204020, {"components", "prizeTentBuilding", "requirements"}, Way::PutUpByTheTown},
        {"boosts", kPlayerAvatar, {}, Way::CarriedByTheAvatar},
        {"the first offer pack", 80201, {"appearRequirements"}, Way::ComesByItself},
        {"the weekend offer", 80301, {}, Way::ComesAround},
        {"the video stand's rewarded videos", 450001, {"rewards"}, Way::ComesByItself},
        {"the video billboard", 204023, {"components", "videoBillboardBuilding", "requirements"}, Way::PutUpByTheTown},
    };
    return features;
}

/// The first player level among the requirements at or below an element; 1 for none.
int FirstLevelWithin(const XmlElement& element) {
    if (element.Name() == "rewards") {  // the videos' reward rows start at their own level
        return IntOf(element, "level", 1);
    }
    for (const XmlElement& requirement : element.Descendants()) {
        if (requirement.Name() == "playerLevelRequirement") {
            return IntOf(requirement, "level", 1);
        }
    }
    return 1;
}

/// A record meets every player when it comes back each week or each year, not only on some dates.
bool ComesBackEveryWeekOrYear(const XmlElement& record) {
    const XmlElement times = record.Child("times");
    return times && (times.Child("everyWeek") || times.Child("everyYear"));
}

std::string WayProblem(Economy& data, const Feature& feature, const XmlElement& record) {
    const XmlElement building = feature.buildingId ? data.Record(feature.buildingId) : record;
    switch (feature.way) {
        case Way::StandsFromStart:
            for (const XmlElement& standing : data.Record(kNewPlayer).Children("building")) {
                if (IntOf(standing, "itemId") == IntOf(building, "id")) {
                    return "";
                }
            }
            return "its building is not in the town a new player starts with";
        case Way::PutUpByTheTown:
            return building.AttributeOr("itemType") == "Hidden" && ComponentOf(building, "overridePosition")
                       ? ""
                       : "its building is sold in the shop or has no place of its own, so the town does not put it up";
        case Way::ComesAround:
            // Customer-service and promotional gifts come on their own dates; the rest come back.
            return record.Name() == "promoGift" || ComesBackEveryWeekOrYear(record)
                       ? ""
                       : "it does not come back every week or year";
        case Way::CarriedByTheAvatar:
            return record.Child("boost") ? "" : "the player's avatar carries no boost";
        case Way::ComesByItself:
            return "";
    }
    return "";
}

TEST(FeatureLevels, AFreshStartMeetsEveryFeatureByLevel15) {
    Economy data;
    for (const Feature& feature : Features()) {
        SCOPED_TRACE(std::string(feature.name));
        const XmlElement record = data.Record(feature.recordId);
        ASSERT_TRUE(record) << "no record " << feature.recordId;
        XmlElement gate = record;
        std::string_view attribute;
        for (std::string_view child : feature.gate) {
            if (child.starts_with('@')) {
                attribute = child.substr(1);
                break;
            }
            gate = gate.Child(child);
            ASSERT_TRUE(gate) << record.Location() << ": the gate has moved from " << child;
        }
        ASSERT_TRUE(attribute.empty() || gate.HasAttribute(attribute)) << gate.Location() << ": no " << attribute;
        const int level = !attribute.empty()     ? IntOf(gate, attribute)
                          : feature.gate.empty() ? LevelOf(record)
                                                 : FirstLevelWithin(gate);
        EXPECT_LE(level, kTopLevel) << gate.Location() << ": opens only at level " << level;
        const std::string problem = WayProblem(data, feature, record);
        EXPECT_TRUE(problem.empty()) << record.Location() << ": " << problem;
    }
}

/// The neighbours on the friend bar are a new player's first friends: one of them can be visited from the start.
TEST(FeatureLevels, TheFriendBarStartsWithAVisitableNeighbour) {
    Economy data;
    const std::vector<XmlElement>& neighbours = data.Kind("npc");
    EXPECT_TRUE(std::ranges::any_of(neighbours, [](const XmlElement& npc) {
        return npc.AttributeOr("inFriendBar") == "true" && npc.AttributeOr("canBeVisited") == "true";
    }));
}

}  // namespace
