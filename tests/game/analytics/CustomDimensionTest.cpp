/*
 * Checks how custom dimensions are saved to Prefs, read back, and asked about by requirements
 * written in XML. While a local player exists, a requirement looks at that player; once the player
 * is gone, the stored value answers instead. Tests therefore save or set a pref first, and take
 * the player away when the stored answer is the one wanted.
 */
#include "game/analytics/dimensions/CustomDimensions.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/Requirement.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr const char* kFacebookBackup = "DimensionFacebookBackup";
constexpr const char* kLifetimeValue = "DimensionLifetimeValue";

class CustomDimensions : public PlayerFixture {
protected:
    // The element's name picks the kind of requirement, which is then evaluated at once against
    // the present player and Prefs.
    static bool Holds(std::string_view xml) {
        return XmlToTypeMappings::ParseXmlElement<Requirements::Requirement>(XmlElement::Parse(xml))->IsSatisfied();
    }

    static void LeaveTheWorld() { MainController::Instance()->SetLocalPlayer(nullptr); }
};

TEST_F(CustomDimensions, ABackupIsKeptUntilTheAccountIsDisabled) {
    const CustomDimensionDatabase& dimensions = CustomDimensionDatabase::Instance();
    dimensions.SaveCustomDimensions();
    // No account has been linked yet, and saving writes no key at all rather than a "No".
    EXPECT_FALSE(Prefs::GetString(kFacebookBackup));

    player.facebookId = "";
    dimensions.SaveCustomDimensions();
    EXPECT_EQ(Prefs::GetString(kFacebookBackup), "Yes");

    // Unlinking tells nothing new, so the last answer stands.
    player.facebookId.reset();
    dimensions.SaveCustomDimensions();
    EXPECT_EQ(CustomDimensionDatabase::Stored<BackedUpWithFacebookCustomDimensionDescription>(), "Yes");
    // The stored answer is still "Yes", but the player is present and has no Facebook id, so the
    // live state decides.
    EXPECT_FALSE(Holds("<backedUpWithFacebookCustomDimensionRequirement/>"));

    LeaveTheWorld();
    // With no player to ask, the stored "Yes" counts. Nothing was stored for Google Play, so that
    // requirement fails.
    EXPECT_TRUE(Holds("<backedUpWithFacebookCustomDimensionRequirement/>"));
    EXPECT_FALSE(Holds("<backedUpWithGooglePlayCustomDimensionRequirement/>"));

    dimensions.ResetCustomDimensions();
    EXPECT_FALSE(Holds("<backedUpWithFacebookCustomDimensionRequirement/>"));
    // The reset is not limited to the backup; the level's key is gone as well.
    EXPECT_FALSE(Prefs::GetString("DimensionLevel"));
}

TEST_F(CustomDimensions, TheLifetimeValueIsADecimalNumberOfDollars) {
    LeaveTheWorld();
    // 12.5 reaches the minimum of 12 and 4.99 does not. Compared as text, "4.99" would sort after
    // "12" and wrongly pass, so the middle case shows that numbers are compared.
    const std::pair<const char*, bool> cases[] = {{"12.5", true}, {"4.99", false}, {"", false}};
    for (const auto& [stored, holds] : cases) {
        Prefs::SetValue(kLifetimeValue, std::string(stored));
        EXPECT_EQ(Holds(R"(<havePurchasedIapAmountCustomDimensionRequirement minAmount="12"/>)"), holds) << stored;
    }
    Prefs::DeleteKey(kLifetimeValue);
    // Even without a minimum, a missing value does not satisfy the requirement.
    EXPECT_FALSE(Holds(R"(<havePurchasedIapAmountCustomDimensionRequirement/>)"));
}

TEST_F(CustomDimensions, TheFirstOfAKindIsTheOneThatCounts) {
    // This adds a second description of a kind that the loaded data already has under the name
    // "userLevel".
    GameData::Load(R"(<playerLevelCustomDimension id="149290" name="second" prefKey="SecondLevel"/>)");
    const auto& dimensions = CustomDimensionDatabase::Instance();
    EXPECT_EQ(dimensions.FindDescription<PlayerLevelCustomDimensionDescription>()->Name(), "userLevel");
    EXPECT_EQ(dimensions.FindDescriptions<PlayerLevelCustomDimensionDescription>().size(), 2u);

    const std::vector<OptionalText> firstStart = dimensions.LoadCustomDimensions();
    // The result has one entry for every description, whatever its kind, and an entry without a
    // stored value is empty rather than left out.
    EXPECT_EQ(firstStart.size(), dimensions.FindDescriptions<CustomDimensionDescription>().size());
    EXPECT_TRUE(std::ranges::none_of(firstStart, [](const OptionalText& value) { return value.has_value(); }));
}

}  // namespace
