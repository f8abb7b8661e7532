/*
 * Checks the requirement tree: how groups combine their children, how searches walk through them,
 * how they are written and compared, and how a reference joins a shared group with conditions of
 * its own. A group gives three answers, namely whether it holds now, whether it can come to hold
 * and whether it can stop holding. Most cases parse a fragment inside an outer `requirements`
 * element, which needs all its children. The last test covers value modifiers that carry a
 * requirement.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/gamedata/modifiers/ValueModifier.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementsRef.h"
#include "tests/support/GameDataFixture.h"

using namespace Requirements;

namespace {

// The fragment becomes the children of an outer group, so a nested group in a test is seen through
// that group's answers.
Ptr<RequirementGroup> Group(const std::string& children) {
    return GameData::Parse<RequirementGroup>("<requirements>" + children + "</requirements>");
}

TEST(RequirementGroup, CombinesItsChildren) {
    // Without a controller a level requirement holds; with a maximum it can also stop holding.
    const std::string holds = R"(<playerLevelRequirement maxLevel="9"/>)";
    const std::string never = "<falseRequirement/>";
    // Unknown elements are dropped, and an empty group holds, while an empty or-group does not.
    // The `type` attribute turns `requirements` into an or-group, but `orRequirements` stays one
    // even with `And`. An or-group can stop holding only if each child can, so never with holds
    // gives false there. An inverse swaps the two possibilities of its first child node. If that
    // node is a comment or an unknown element the inverse is empty, and then all three answers are
    // false.
    const struct {
        std::string xml;
        bool satisfied;
        bool possibleToSatisfy;
        bool possibleToUnsatisfy;
    } cases[] = {{"<unknownRequirement/><times/>", true, true, false},
                 {"<orRequirements/>", false, false, true},
                 {holds + never, false, false, true},
                 {"<requirements type='or'>" + never + holds + "</requirements>", true, true, false},
                 {"<orRequirements type='And'>" + never + holds + "</orRequirements>", true, true, false},
                 {"<inverseRequirement><orRequirements/></inverseRequirement>", true, true, false},
                 {"<inverseRequirement>" + holds + "</inverseRequirement>", false, true, true},
                 {"<inverseRequirement/>", false, false, false},
                 {"<inverseRequirement><times/>" + never + "</inverseRequirement>", false, false, false},
                 {"<inverseRequirement><!-- note -->" + never + "</inverseRequirement>", false, false, false}};
    for (const auto& test : cases) {
        const auto group = Group(test.xml);
        EXPECT_EQ(group->IsSatisfied(), test.satisfied) << test.xml;
        EXPECT_EQ(group->PossibleToSatisfy(), test.possibleToSatisfy) << test.xml;
        EXPECT_EQ(group->PossibleToUnsatisfy(), test.possibleToUnsatisfy) << test.xml;
    }
    // A missing group sets no condition.
    EXPECT_TRUE(IsSatisfiedNullChecked(nullptr));
    EXPECT_THROW(Group("<requirements type='Xor'/>"), DataError);
    // Unlike an unknown element, which is skipped, `skipCost` ends the parsing with an error.
    EXPECT_THROW(Group("<skipCost/>"), DataError);
}

TEST(RequirementGroup, SearchesDirectChildrenFirstAndNeverInverses) {
    const auto group = Group(R"(<inverseRequirement><falseRequirement/></inverseRequirement>
        <orRequirements><playerLevelRequirement level="1"/><playerLevelCustomDimensionRequirement level="2"/>
        </orRequirements> <playerLevelRequirement level="3"/>)");
    // Level 3 stands last in the text but is a direct child, so it is found before the nested 1
    // and 2. The search accepts derived classes, which is how level 2 is included.
    EXPECT_EQ(group->FindRequirement<PlayerLevelRequirement>()->level, 3);
    EXPECT_EQ(group->FindRequirements<PlayerLevelRequirement>().back()->level, 2);
    // What stands under an inverse is required not to hold, so reporting it as contained would
    // mean the opposite.
    EXPECT_FALSE(group->ContainsRequirement(typeid(FalseRequirement)));

    // Removal goes by exact class and reaches into nested groups: 3 and 1 go, and the derived
    // level 2 stays. ContainsRequirement is exact too, while FindRequirement still returns the
    // derived one.
    group->RemoveRequirement<PlayerLevelRequirement>();
    EXPECT_EQ(group->FindRequirement<PlayerLevelRequirement>()->level, 2);
    EXPECT_FALSE(group->ContainsRequirement(typeid(PlayerLevelRequirement)));
    EXPECT_TRUE(group->ContainsRequirement(typeid(PlayerLevelCustomDimensionRequirement)));
}

TEST(RequirementGroup, IsWrittenBackAndCompared) {
    const std::string children =
        R"(<playerLevelRequirement description="Soon" icon="Star" level="5"/>)"
        R"(<orRequirements type="Or"><inverseRequirement><falseRequirement/></inverseRequirement></orRequirements>)";
    EXPECT_EQ(GameData::Write(*Group(children), "requirements"), "<requirements>" + children + "</requirements>");
    // The list names classes, with OrRequirements first although it is the second child. The level
    // requirements of both groups are then compared with each other, 4 -> 5.
    EXPECT_THAT(GameData::Differences(*Group(children), *Group(R"(<playerLevelRequirement level="4"/>)")),
                testing::ElementsAre("requirementList: Requirements.PlayerLevelRequirement -> "
                                     "Requirements.OrRequirements\nRequirements.PlayerLevelRequirement",
                                     "playerLevelRequirement: 4 -> 5"));
}

TEST(RequirementsRef, JoinsTheSharedGroupWithItsOwnConditions) {
    GameData::Load(R"(<requirements id="1001"><falseRequirement/></requirements>)");
    const auto groupOf = [](std::string_view xml) {
        return GameData::Parse<RequirementsRef>(xml)->GetRequirementGroup();
    };
    const RequirementGroup* shared = GameData::Find<RequirementGroup>(1001);
    // With no conditions of its own a reference returns the shared group itself and not a copy. An
    // id that names nothing gives null, or just the inline conditions if there are some. With
    // both, a new group holds the shared one first.
    EXPECT_EQ(groupOf(R"(<ref requirementsId="1001"/>)"), shared);
    EXPECT_EQ(groupOf(R"(<ref requirementsId="1002"/>)"), nullptr);
    EXPECT_TRUE(groupOf(R"(<ref requirementsId="1002"><requirements/></ref>)")->IsSatisfied());
    const RequirementGroup* joined = groupOf(R"(<ref requirementsId="1001"><requirements/></ref>)");
    ASSERT_EQ(joined->requirements.size(), 2u);
    EXPECT_EQ(joined->requirements.front(), shared);
}

// Apply does not ask the requirement: 10 + -2 = 8 although it is false. A caller that cares has to
// check IsRequirementSatisfied first.
TEST(ValueModifier, AppliesItsValueWhateverItsRequirementSays) {
    const auto add =
        GameData::Parse<Modifiers::Add>(R"(<add value="-2"><requirements><falseRequirement/></requirements></add>)");
    EXPECT_FALSE(add->IsRequirementSatisfied());
    EXPECT_EQ(add->Apply(10, {}), 8);
    EXPECT_EQ(GameData::Parse<Modifiers::Multiply>(R"(<multiply value="1.5"/>)")->Apply(10, {}), 15);
    EXPECT_EQ(GameData::Parse<Modifiers::SetModifier>(R"(<set value="3"/>)")->Apply(10, {}), 3);
}

}  // namespace
