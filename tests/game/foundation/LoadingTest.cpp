/*
 * Checks pieces the game needs while it starts: the controller that reads the game data, the
 * hints, the versions and contents of asset bundles, the entries for languages and a result that
 * arrives later. The tests do not build on one another, and most set up a small input of their
 * own.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/DataError.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/AssetBundle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/assets/AssetBundlesDescription.h"
#include "game/foundation/localisation/LanguageEntry.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/DeferredResult.h"
#include "game/quests/hints/HintsManager.h"
#include "tests/support/FoundationTesting.h"
#include "tests/support/GameDataFixture.h"

namespace {

TEST(Controller, WithoutALoaderItReadsTheGameDataItselfAndSuffersNoSecond) {
    const Ref<SceneObject> first = FoundationTesting::Build("<MainController/>");
    EXPECT_TRUE(DescriptionDatabase::Contains(ZarvoConstants::SERVER_SETTINGS_ID));
    EXPECT_TRUE(MainController::GetLocalPlayer());

    // A second controller must neither replace the first nor count as another launch.
    FoundationTesting::Build("<MainController/>");
    EXPECT_EQ(MainController::Instance()->Object(), first);
    EXPECT_EQ(MainController::GetLaunchCount(), 1);
}

TEST(Hints, EachThatAppliesIsShownOnceARound) {
    GameData::Load(R"(
        <hint id="8001" name="a" appearWeight="1"/>
        <hint id="8002" name="b" appearWeight="500"/>
        <hint id="8003" name="later" appearWeight="9">
          <requirements><falseRequirement/></requirements>
        </hint>)");
    HintsManager* hints = SceneObject::Create("Hints")->Add<HintsManager>();
    for (int round = 0; round < 3; ++round) {
        // The set would hold one name if a hint came twice in a round, even with weights of 1
        // against 500. The third hint fails its requirement and stays out.
        EXPECT_THAT((std::set{hints->GetHint(), hints->GetHint()}), testing::ElementsAre("a", "b"));
    }
}

TEST(Hints, WithoutAnyWeightThePlainTextShows) {
    GameData::Load(R"(<hint id="8001" name="a"/>)");
    // A hint without a weight is not drawn, so a fixed text takes its place.
    EXPECT_EQ(SceneObject::Create("Hints")->Add<HintsManager>()->GetHint(), "Loading...");
}

TEST(AssetBundles, ANewBuildGetsANewVersionOnlyWhenItDiffers) {
    const auto list = GameData::Parse<AssetBundlesDescription>(
        R"(<assetBundles><assetBundle name="decor" platform="android" version="3" crc="4000000000"/></assetBundles>)");
    // The same checksum keeps version 3, another gives 3 + 1 = 4, and a platform without an entry
    // begins at 1. 4000000000 is above the largest signed 32-bit number, 2147483647, so the
    // checksum needs a wider or unsigned type.
    EXPECT_EQ(list->GetNextAssetBundleVersion("decor", 4000000000, AssetBundlePlatform::android), 3);
    EXPECT_EQ(list->GetNextAssetBundleVersion("decor", 1, AssetBundlePlatform::android), 4);
    EXPECT_EQ(list->GetNextAssetBundleVersion("decor", 1, AssetBundlePlatform::ios), 1);
}

TEST(AssetBundles, AnythingElseIsRefused) {
    // The third input is well-formed and is refused all the same.
    for (const char* bytes : {"", "<html/>", "<bundle><template name='A'/></bundle>", "<bundle><template>"}) {
        EXPECT_THROW(AssetBundle{bytes}, DataError) << bytes;
    }
}

TEST(LanguageEntries, ShowAPictureOrElseTheNameOrElseTheId) {
    SceneObject* entry =
        FoundationTesting::Build("<object name='A'><Label/></object><object name='B'><Sprite/></object>");
    Label& label = *entry->GetInChildren<Label>();
    Sprite& sprite = *entry->GetInChildren<Sprite>();

    LanguageEntryUtils::SetEntryContent("heart", label, sprite);
    EXPECT_TRUE(sprite.IsEnabled() && !label.IsEnabled());

    // The same widgets are used again, so showing text must also switch off the picture left by
    // the call before.
    LanguageEntryUtils::SetGuildEntryContent("xx", label, sprite);
    EXPECT_TRUE(!sprite.IsEnabled() && label.IsEnabled());
    EXPECT_EQ(label.VisibleText(), "xx");
}

TEST(DeferredResult, CannotBeReadEarly) {
    DeferredResult<int> answer;
    EXPECT_THROW(answer.Result(), std::logic_error);
    answer.SetResult(4);
    EXPECT_EQ(answer.Result(), 4);
}

}  // namespace
