/*
 * Checks how command-line arguments become LaunchOptions, and how an Application starts from them
 * or refuses to. Parse exercises the first stage alone; the Application tests hand options
 * straight to the constructor, so bad settings have to be caught there too. A refusal takes two
 * forms: the parser prints a line to stderr and returns EarlyExit, while the constructor throws a
 * std::runtime_error that names the cause. The files written here go into the data folder, which
 * the test runner replaces for each test.
 */
#include "app/Application.h"

#include <gmock/gmock.h>

#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Settings.h"
#include "engine/text/TextTable.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"

#include <fmt/core.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Puts the program's name first, where argv has it. No null follows the last entry, so the parser
// has to go by the count.
std::variant<LaunchOptions, EarlyExit> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "pellbrook");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), "");
}

// The reason may stand anywhere in the message, so callers pass just the fragment that matters.
void ExpectRefusal(const LaunchOptions& options, const std::string& reason) {
    EXPECT_THAT([&options] { Application application(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

}  // namespace

TEST(CommandLine, ReadsOptionsAndRefusesBadOnesInOneLine) {
    // Covers a value given as the next argument and one given after "=". The address also gains
    // its final slash. If the parser refuses, std::get throws and the test fails.
    const auto options =
        std::get<LaunchOptions>(Parse({"--size", "960x540", "--seed=7", "--server", "https://a.b/api"}));
    EXPECT_EQ(options.height, 540);
    EXPECT_EQ(options.seed, 7U);
    EXPECT_EQ(options.serverUrl, "https://a.b/api/");
    for (const char* bare : {"http://192.168.1.20:8123", "http://192.168.1.20:8123/"}) {
        EXPECT_EQ(std::get<LaunchOptions>(Parse({"--server", bare})).serverUrl, "http://192.168.1.20:8123/api/")
            << "a stand-in server's bare address";
    }

    EXPECT_TRUE(std::get<LaunchOptions>(Parse({"--debug", "--fakes"})).useFakes);
    EXPECT_EQ(std::get<LaunchOptions>(Parse({"--language", "Spanish"})).language, "Spanish");

    // The colons inside the brackets belong to the host; only the one after them starts the port.
    EXPECT_EQ(std::get<LaunchOptions>(Parse({"--server", "http://[::1]:8123/api/"})).serverUrl,
              "http://[::1]:8123/api/");

    // Hosts that are no hosts, and ports that are no ports, each told apart in its line.
    for (const auto& [server, rule] :
         std::vector<std::pair<std::string, std::string>>{{"https://./", kServerAddressRule},
                                                          {"https://-:80/", kServerAddressRule},
                                                          {"https://..:80/", kServerAddressRule},
                                                          {"https://[:]/", kServerAddressRule},
                                                          {"https://a..b/", kServerAddressRule},
                                                          {"https://-a.b/", kServerAddressRule},
                                                          {"https://a-.b/", kServerAddressRule},
                                                          {"https://a_b.c/", kServerAddressRule},
                                                          {"https://1.2.3.256/", kServerAddressRule},
                                                          {"https://[::1::2]/", kServerAddressRule},
                                                          {"https://a.b:0/", kServerPortRule},
                                                          {"https://a.b:/", kServerPortRule},
                                                          {"https://a.b:8x/", kServerPortRule},
                                                          {"https://[::1]:99999/", kServerPortRule}}) {
        // The capture wraps a single Parse, so each address is judged by its own message.
        testing::internal::CaptureStderr();
        const auto parsed = Parse({"--server", server.c_str()});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::holds_alternative<EarlyExit>(parsed)) << server;
        EXPECT_THAT(said, HasSubstr("give " + rule)) << server;
    }
    // The near neighbours of the refused ones: a hyphen is fine inside a label, as in "a-b",
    // though not at either end of it.
    for (const char* good : {"https://a-b.c1/", "http://10.0.0.7:80/", "https://[2001:db8::7]/", "http://localhost/"}) {
        EXPECT_TRUE(std::holds_alternative<LaunchOptions>(Parse({"--server", good}))) << good;
    }

    // "--fakes" is refused here because it stands alone; after "--debug" it was accepted above.
    // The rest are missing, blank or malformed values, an unknown option and a stray word.
    for (const char* bad :
         {"--size=960", "--size=0x0", "--seed=-1", "--server=a.b", "--server=https://", "--server=http://:8123/",
          "--data-dir", "--data-dir=", "--data-dir= ", "--what", "stray", "--fakes", "--language=Klingon",
          "--language=", "--language=../English", "--backend-db=", "--backend-db=:memory:"}) {
        testing::internal::CaptureStderr();
        const auto parsed = Parse({bad});
        const std::string said = testing::internal::GetCapturedStderr();
        const auto* refusal = std::get_if<EarlyExit>(&parsed);
        // Going on to the next one keeps the null pointer from being read below and still tries
        // the rest of the list.
        if (!refusal) {
            ADD_FAILURE() << bad << " is taken as an option";
            continue;
        }
        EXPECT_NE(refusal->code, 0) << bad;
        // The pattern has to match the whole output, so a second line or a missing newline fails
        // it.
        EXPECT_THAT(said, testing::MatchesRegex("pellbrook: [^\n]+\n")) << bad;
    }
}

TEST(Application, LaterSettingsOverrideEarlierOnes) {
    const Files::Path given = Files::DataFolder() / "given.xml";
    Files::Write(Files::DataFolder() / "settings.xml",
                 R"(<settings><setting name="SERVER_API_KEY" value="own"/><setting name="A" value="own"/></settings>)");
    Files::Write(given, R"(<settings><setting name="A" value="given"/></settings>)");

    // Three sources meet here, later ones winning: settings.xml in the data folder, the given
    // file, then the options. "A" goes from "own" to "given", while SERVER_API_KEY stays "own"
    // because nothing later sets it.
    const Application application({.settingsFile = given, .serverUrl = "https://a.b/", .firstScene = "sample"});
    EXPECT_EQ(Settings::Get("SERVER_API_KEY"), "own");
    EXPECT_EQ(Settings::Get("A"), "given");
    EXPECT_EQ(Settings::Get("SERVER_URL"), "https://a.b/");
    // None of the three sources sets this one, so it has to come from settings loaded beneath
    // them.
    EXPECT_TRUE(Settings::Find("ASSET_BASE_URL"));
}

TEST(Application, SpeaksTheLanguageGivenAsThePhoneAndThePlayerWouldChooseIt) {
    const Application application({.firstScene = "sample", .language = "Spanish"});
    // One option has to reach the device, Android's locale, the text table and the stored
    // preference. The locale spells the language in lower case.
    EXPECT_EQ(Device::Current().SystemLanguage(), "Spanish");
    EXPECT_EQ(AndroidSystem::Current().DefaultLocale().language, "spanish");
    EXPECT_EQ(TextTable::Language(), "Spanish");
    EXPECT_EQ(Preferences::GetString(TextTable::kPreference), "Spanish");
    // Looks up a real text, to show that the table's contents changed and not just the name of its
    // language.
    EXPECT_EQ(TextTable::Get("Yes"), "Sí");
}

TEST(Application, SaysWhyItCannotStart) {
    const Files::Path file = Files::DataFolder() / "broken.xml";
    Files::Write(file, "<settings>\n<setting name='A'/></settings>");
    // broken.xml is a plain file, so no folder can be made beneath it.
    ExpectRefusal({.dataFolder = file / "data"}, "Cannot write to the data folder");
    // The setting without a value is on the second line, and the message has to point there.
    ExpectRefusal({.settingsFile = file}, "broken.xml:2");
    ExpectRefusal({.settingsFile = "missing.xml"}, "missing.xml");
    const Files::Path empty = Files::DataFolder() / "empty.xml";
    const Files::Path server = Files::DataFolder() / "server.xml";
    // Both files are well-formed XML but set nothing, and that alone is a reason to refuse.
    for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<settings/>", "empty.xml: holds no setting"},
             {"<settings>\n  <!-- nothing yet -->\n</settings>", "empty.xml: holds no setting"}}) {
        Files::Write(empty, text);
        ExpectRefusal({.settingsFile = empty}, reason);
    }
    for (const char* url :
         {"game.pellbrook.example/api/", "ftp://a.b/", "file:///etc/", "https://", "https:///api/", "http://:8123/api/",
          "https://a.b:0/", "https://a.b:99999/", "https://a.b:/", "https://a b/", "https://[::1/", "https://./",
          "https://-:80/", "https://..:80/", "https://[:]/"}) {
        // Each address is tried under every name, since a check tied to one setting would let the
        // others through.
        for (const char* name : {"SERVER_URL", "SERVER_SUBMIT_URL", "ASSET_BASE_URL"}) {
            Files::Write(server, fmt::format(R"(<settings><setting name="{}" value="{}"/></settings>)", name, url));
            ExpectRefusal({.settingsFile = server}, fmt::format("server.xml: {} holds \"{}\"", name, url));
        }
        // The bad address comes second, after a good one, so checking just the first entry would
        // miss it. The message has to quote the bad entry and not the whole list.
        Files::Write(server, fmt::format(R"(<settings><setting name="SERVER_URLS" value="https://a.b/api/, {}"/>)"
                                         "</settings>",
                                         url));
        ExpectRefusal({.settingsFile = server}, fmt::format("server.xml: SERVER_URLS holds \"{}\"", url));
    }
    // The message also gives the rule that was broken, with the same wording as on the command
    // line.
    for (const auto& [url, rule] :
         {std::pair{"https://a.b:0/", kServerPortRule}, {"https://-:80/", kServerAddressRule}}) {
        Files::Write(server, fmt::format(R"(<settings><setting name="ASSET_BASE_URL" value="{}"/></settings>)", url));
        ExpectRefusal({.settingsFile = server}, fmt::format("holds \"{}\": give {}", url, rule));
    }
    ExpectRefusal({.firstScene = "nowhere"}, "nowhere");
}

TEST(Application, TakesEveryAddressThatTheBuiltInSettingsAndAQaListHold) {
    const Files::Path server = Files::DataFolder() / "server.xml";
    // The entries are parted by a comma and then a space or a line break with indentation, and
    // both have to be skipped. An empty SERVER_SUBMIT_URL is accepted, unlike a malformed one.
    Files::Write(server, R"(<settings><setting name="SERVER_URLS" value="https://qa1.a.b/api/, http://[::1]:8123/api/,
        http://192.168.1.20:8123/api/"/><setting name="SERVER_SUBMIT_URL" value=""/></settings>)");
    {
        // The block ends this Application before the next one is built, so the two never exist
        // together.
        const Application qa({.settingsFile = server, .firstScene = "sample"});
        EXPECT_EQ(Settings::Get("SERVER_SUBMIT_URL"), "");
    }
    const Application builtIn(
        {.settingsFile = Files::AssetsFolder() / "settings" / "deployment.xml", .firstScene = "sample"});
    EXPECT_EQ(Settings::Get("SERVER_URL"), "https://game.pellbrook.example/api/");
}

TEST(Application, SaysSoWhenAnotherProgramKeepsTheDatabaseLocked) {
    const Files::Path file = Files::DataFolder() / "shared.sqlite";
    Backend::Store other(file);
    // The refusal has to be provoked inside the callback, while the transaction still holds the
    // lock; once Transact returns, the file could be opened.
    other.Transact([&] { ExpectRefusal({.backendDatabase = file}, "database is locked"); });
}

TEST(Application, KeepsADamagedDatabaseAndSaysSo) {
    const Files::Path file = Files::DataFolder() / "shared.sqlite";
    // A run of 2000 "x" has no SQLite header, so the file cannot be opened as a database.
    const std::string damage(2000, 'x');
    Files::Write(file, damage);
    ExpectRefusal({.backendDatabase = file}, "Cannot open the saved games in " + file.string());
    // Reading the same bytes back shows that the failed start neither emptied nor replaced the
    // player's file.
    EXPECT_EQ(Files::Read(file), damage);
}
