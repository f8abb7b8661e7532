/*
 * Drives the platform, permission, crash log and remote log code, then reads back what desktop
 * doubles recorded: opened addresses, alerts, window flags, metadata and sent requests. PerRun
 * gives access to the doubles, so a test acts through the game's code and looks at the result from
 * the device's side. Several results are read after FrameLoop::Step, which lets put-off work and
 * events arrive. One fixture switches the platform setting to Android, the other routes HTTP
 * requests into a list.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/net/Http.h"
#include "game/foundation/diagnostics/CrashLogUploader.h"
#include "game/foundation/diagnostics/CrashManager.h"
#include "game/foundation/diagnostics/LogglyRequest.h"
#include "game/foundation/platform/AndroidNativeBarUtils.h"
#include "game/foundation/platform/AndroidUtils.h"
#include "game/foundation/platform/PermissionGranterAndroid.h"
#include "game/foundation/platform/Platforms.h"
#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/FrameTaskManager.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/CrashReporting.h"
#include "sdk/device/Device.h"
#include "sdk/device/NativeDialogs.h"
#include "tests/support/FoundationTesting.h"

namespace {

using namespace testing;

// phone is bound while the fixture is constructed, before gtest calls SetUp. Being a reference, it
// changes the shared object and not a copy when a test sets a field.
struct AndroidTest : Test {
    void SetUp() override { Settings::Set("device.platform", "Android"); }

    DesktopAndroidSystem& phone = PerRun<DesktopAndroidSystem>();
};

TEST(PlatformTest, OpensPagesMailAndAlerts) {
    BasePlatform* platform = MainController::CreateWithoutStartUp()->GetPlatform();
    platform->OpenThisAppPage();
    // A bare & in the body would start another query field, so 1+1&2 has to travel as 1%2B1%262.
    StandalonePlatform().OpenMailComposer("a@b.example", "Help me", "1+1&2");
    EXPECT_THAT(PerRun<DesktopDevice>().openedUrls, ElementsAre("market://details?id=example.quillmarch.pellbrook",
                                                                "mailto:a@b.example?subject=Help%20me&body=1%2B1%262"));
    platform->ShowNativeAlert("Oh", "Dear", {});
    // Two of these three buttons are recorded, and the call with an empty list leaves no entry, so
    // one alert remains.
    platform->ShowNativeAlert("Oh", "Dear", {"A", "B", "C"});
    EXPECT_THAT(PerRun<DesktopNativeDialogs>().shown, ElementsAre("Alert: Oh | Dear | A, B"));
    EXPECT_EQ(platform->GetCurrentLanguage(), "en");
}

TEST(PlatformTest, CopiesAPhotoIntoAnAlbumInTheDataFolder) {
    BasePlatform* platform = BasePlatform::GetPlatform();
    const Files::Path photo = Files::DataFolder() / "photo.png";
    EXPECT_ANY_THROW(platform->CopyImageToPhotoAlbum(photo, "Album"));
    Files::Write(photo, "pixels");
    EXPECT_ANY_THROW(platform->CopyImageToPhotoAlbum(photo, "../Album"));
    EXPECT_TRUE(platform->CopyImageToPhotoAlbum(photo, "Album"));
    EXPECT_THAT(Files::List(Files::DataFolder() / "Album").at(0).filename().string(),
                MatchesRegex("screenshot_....-..-..T..:..:..\\.png"));
}

TEST(PlatformTest, PhotosTakenInOneSecondAreAllKeptUnderNamesOfTheirOwn) {
    BasePlatform* platform = BasePlatform::GetPlatform();
    const std::string photos[] = {"first", "second", "third"};
    for (const std::string& photo : photos) {
        const Files::Path file = Files::DataFolder() / (photo + ".jpg");
        Files::Write(file, photo);
        EXPECT_TRUE(platform->CopyImageToPhotoAlbum(file, "Album"));
    }
    const std::vector<Files::Path> album = Files::List(Files::DataFolder() / "Album");
    // The lines below index three entries, so a wrong count must end the test here. They also need
    // the listing in name order: '.' sorts before '_', which puts the unnumbered file ahead of _2
    // and _3.
    ASSERT_THAT(album, SizeIs(3));
    const std::string first = album[0].stem().string();
    EXPECT_EQ(album[1].filename().string(), first + "_2.png");
    EXPECT_EQ(album[2].filename().string(), first + "_3.png");
    for (std::size_t index = 0; index < album.size(); ++index) {
        EXPECT_EQ(Files::Read(album[index]), photos[index]);
    }
}

TEST_F(AndroidTest, TellsItsLanguageGroupsAndAdvertisingId) {
    using namespace RuntimePlatformUtils;
    phone.locale = {"pt", "BR"};
    EXPECT_EQ(BasePlatform::GetPlatform()->GetCurrentLanguage(), "pt-br");
    phone.locale = {"pt", "PT"};
    EXPECT_EQ(BasePlatform::GetPlatform()->GetCurrentLanguage(), "pt");

    EXPECT_TRUE(MatchCurrentPlatformGroups({}));
    EXPECT_TRUE(MatchCurrentPlatformGroups({ParseRuntimePlatformGroup("android")}));
    EXPECT_FALSE(MatchCurrentPlatformGroups({RuntimePlatformGroup::IOS, RuntimePlatformGroup::OTHERS}));

    phone.isAdTrackingLimited = true;
    EXPECT_FALSE(AndroidUtils::GetAdvertisingId());
    phone.isAdTrackingLimited = false;
    EXPECT_TRUE(AndroidUtils::GetAdvertisingId());
}

TEST_F(AndroidTest, TakesOnlyAPlainPackageNameForItsFiles) {
    // A refused name comes back as an empty string, not as an exception. Digits, underscores and
    // single dots between parts pass; slashes, backslashes and a bare \"..\" do not.
    const std::pair<const char*, const char*> cases[] = {
        {"example.quillmarch.pellbrook", "example.quillmarch.pellbrook"},
        {"org.example_2.game", "org.example_2.game"},
        {"../../escaped", ""},
        {"..", ""},
        {"/tmp/elsewhere", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"", ""},
    };
    for (const auto& [setting, name] : cases) {
        Settings::Set("APP_PACKAGE_NAME", setting);
        EXPECT_EQ(phone.PackageName(), name) << setting;
    }
}

TEST_F(AndroidTest, TheBarsEndWithTheLatestFlags) {
    using namespace AndroidNativeBarUtils;
    Initialize();
    FrameLoop::Step();
    EXPECT_EQ(phone.windowFlags, 0x500);
    EXPECT_EQ(phone.systemUiVisibility, 0x1006);
    EXPECT_TRUE(phone.isFullScreen);

    SetStatusBarState(States::TranslucentOverContent);
    // No frame passes before this check, so the change has to reach the phone within the call. The
    // window flags are read after the next step, when Hidden has replaced the translucent state
    // and the earlier bits 0x500 are still set.
    EXPECT_FALSE(phone.isFullScreen);
    SetStatusBarState(States::Hidden);
    SetStatusBarColor(0xFF112233);
    FrameLoop::Step();
    EXPECT_EQ(phone.windowFlags, 0x84000500);
    EXPECT_EQ(phone.statusBarColor, 0xFF112233);
}

TEST_F(AndroidTest, PermissionAnswersArriveAsEvents) {
    const Managed listener;
    std::vector<std::pair<bool, bool>> heard;
    PermissionGranterAndroidManager::PermissionResultEvent().Subscribe(
        &listener, [&](bool granted, bool cancelled) { heard.emplace_back(granted, cancelled); });
    // No answer arrives as (false, true), which is cancelled, a refusal as (false, false) and a
    // grant as (true, false). The step inside the loop delivers each event before the next round
    // replaces the answer.
    for (const std::optional<bool> answer : {std::optional<bool>(), {false}, {true}}) {
        phone.permissionAnswer = answer;
        PermissionGranterAndroid::GrantPermission("camera", "", "");
        FrameLoop::Step();
    }
    EXPECT_THAT(heard, ElementsAre(Pair(false, true), Pair(false, false), Pair(true, false)));
    EXPECT_TRUE(PermissionGranterAndroid::IsPermissionGranted("camera"));
}

TEST(CrashManagerTest, KeepsTheTenNewestLinesCutToLength) {
    MainController* controller = MainController::CreateWithoutStartUp();
    controller->SetCrashManager(controller->Object()->Add<CrashManager>());
    for (int line = 1; line <= 11; ++line) {
        MainController::LogAction(std::to_string(line));
    }
    MainController::LogAction(std::string(2000, 'x'));

    const auto& metadata = PerRun<DesktopCrashReporting>().metadata;
    EXPECT_THAT(metadata.at("log_0"), AllOf(StartsWith("(0) x"), SizeIs(1024)));
    EXPECT_EQ(metadata.at("log_9"), "(0) 3");
    EXPECT_FALSE(metadata.contains("log_10"));
    EXPECT_TRUE(metadata.contains("build_number"));
}

struct RemoteLogTest : Test {
    void SetUp() override {
        // The router reads status when a request arrives, so a test can change the member between
        // uploads without adding another router.
        Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) {
            sent.push_back(request);
            route.answer = HttpResponse{.status = status};
        });
    }

    void Upload(std::any data) {
        sent.clear();
        // The handle turns false when the upload has ended, so an upload that never finished would
        // keep this loop running.
        for (TaskHandle upload = FrameTaskManager::StartTask(CrashLogUploader::Upload(data)); upload;) {
            FrameLoop::Step();
        }
    }

    std::vector<HttpRequest> sent;
    int status = 200;
};

TEST_F(RemoteLogTest, AnUploadGoesToTheProxyOnlyAfterAFailure) {
    // An int is not a kind of data the upload sends, yet its task still ends. Bytes and strings
    // are accepted, the bytes a, b, c travelling in Base64 as YWJj.
    Upload(7);
    EXPECT_THAT(sent, IsEmpty());
    Upload(std::vector<std::uint8_t>{'a', 'b', 'c'});
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_THAT(sent[0].body, AllOf(StartsWith("gamename="), EndsWith("&data=YWJj")));

    status = 500;
    Upload(std::string("save"));
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_NE(sent[0].url, sent[1].url);
    EXPECT_EQ(sent[0].body, sent[1].body);
}

TEST_F(RemoteLogTest, ARecordTravelsOverHttps) {
    LogglyRequest::Send("No products", LogglyRequestType::IapPayment);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_THAT(sent[0].url, MatchesRegex("https://[^/]+/inputs/.{36}/tag/[^/]+/"));
    EXPECT_THAT(sent[0].body, AllOf(StartsWith(R"({"params":{"balanceVersion":0,)"),
                                    EndsWith(R"("client":"IapPayment","message":"No products"})")));
}

}  // namespace
