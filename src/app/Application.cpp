#include "app/Application.h"

#include "app/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Template.h"
#include "engine/text/TextTable.h"
#include "game/debug/DebugSwitch.h"
#include "game/debug/fakes/OfflineServices.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/saves/GameSerializer.h"
#include "sdk/device/AndroidSystem.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::string_view kDeviceLanguage = "device.language";

/// SERVER_URL, SERVER_URLS, GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL_2: a setting that holds an address, or a list of
/// them.
bool HoldsAddresses(std::string_view name) {
    const std::size_t word = name.rfind("_URL");
    if (word == std::string_view::npos) {
        return false;
    }
    const std::string_view after = name.substr(word + std::string_view("_URL").size());
    return after.empty() || after == "S" ||
           (after.size() > 1 && after.starts_with('_') &&
            std::ranges::all_of(after.substr(1), [](char letter) { return letter >= '0' && letter <= '9'; }));
}

/// The entries of a list of addresses, or the one address of any other.
std::vector<std::string> AddressesOf(std::string_view name) {
    std::vector<std::string> addresses = {Settings::Get(name)};
    if (name.ends_with('S')) {
        addresses = SplitWords(addresses.front(), ",");
    }
    for (std::string& address : addresses) {
        address = Trim(address);
    }
    return addresses;
}

/// Every address that the file gives gets the check of the one given with --server; an empty one names none.
void LoadSettingsFile(const Files::Path& file) {
    for (const std::string& name : Settings::Load(file)) {
        if (!HoldsAddresses(name)) {
            continue;
        }
        for (const std::string& address : AddressesOf(name)) {
            if (const AddressFault fault = address.empty() ? AddressFault::None : CheckServerAddress(address);
                fault != AddressFault::None) {
                throw std::runtime_error(fmt::format("{}: {} holds \"{}\": give {}", file.string(), name, address,
                                                     ServerAddressRule(fault)));
            }
        }
    }
}

void LoadSettings(const LaunchOptions& options) {
    if (const Files::Path ownFile = Files::DataFolder() / "settings.xml"; Files::Exists(ownFile)) {
        LoadSettingsFile(ownFile);
    }
    if (!options.settingsFile.empty()) {
        LoadSettingsFile(options.settingsFile);
    }
}

/// As a phone set to that language, on which the player has also chosen it, so that it holds after the first launch.
void SpeakLanguage(const std::string& language) {
    if (language.empty()) {
        return;
    }
    Settings::Set(kDeviceLanguage, language);
    // Each language's tags take its English name as well as its code, as a desktop reports it.
    static_cast<DesktopAndroidSystem&>(AndroidSystem::Current()).locale = {ToLower(language), ""};
    TextTable::SetLanguage(language);
}

void KeepPreferencesWritten() {
    FrameLoop::Add(FrameStage::FrameEnd, Preferences::Flush);
    FrameLoop::AddAfterPauseOrQuit(Preferences::Flush);
}

/// Every thread would otherwise get a heap of its own, and what the game data's parse thread frees at the start would
/// stay in its heap, out of the main thread's reach, for as long as the game runs: 2 MiB of a returning player's start.
/// The other threads allocate seldom, and in one heap they wait for each other no longer than they did before.
void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void LoadFirstScene(const std::string& name) {
    if (!Templates::LoadScene(name)) {
        throw std::runtime_error(
            fmt::format("Cannot load the scene \"{}\" from {}", name, Files::AssetsFolder().string()));
    }
    Scenes::Load(name);
}

}  // namespace

Application::Application(const LaunchOptions& options) {
    ShareOneHeap();
    Log::SetPrintedLevel(options.isVerbose ? Log::Level::Info : Log::Level::Warning);
    DebugSwitch::SetOn(options.isDebug);
    if (options.isDebug && options.useFakes) {
        OfflineServices::PutInPlace();
    }
    if (!options.dataFolder.empty()) {
        Files::SetDataFolder(options.dataFolder);
    }
    LoadSettings(options);
    SpeakLanguage(options.language);
    Screen::SetSize(options.width, options.height);
    KeepPreferencesWritten();
    services = std::make_unique<Services>(options);
    LoadFirstScene(options.firstScene);
}

Application::~Application() = default;

Application::EngineShutdown::~EngineShutdown() {
    FrameLoop::Shutdown();
}

void Application::Quit() {
    FrameLoop::Quit();
    // Objects may still have changed some while they were destroyed.
    Preferences::Flush();
}

JsonValue Application::PlayerRecord() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    GameSerializer* serializer = player ? MainController::Instance()->GetGameSerializer() : nullptr;
    if (!serializer) {
        return {};
    }
    return JsonValue::Parse(serializer->GetGameSave(*player, GameConstants::GLOBAL_SERIALIZER_VERSION));
}
