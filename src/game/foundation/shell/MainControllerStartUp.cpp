/*
 * Builds the controller's services in one fixed sequence, called from OnCreated. Storages come
 * first, because the balance data, the preferences and the player are read from them. The
 * preferences then give the launch count, which decides how the language is chosen. The managers
 * follow, and the local player is read last, unless the scene "loading" is up. Parts that another
 * component or an earlier setter has supplied are used in place of the defaults.
 */
#include "engine/base/Clock.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/AndroidNativeBarUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/settings/SettingManager.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/server/saves/BinaryGameSerializer.h"
#include "game/server/saves/GameSerializerProducer.h"
#include "game/server/storage/DataStorage.h"
#include "game/server/storage/DataStorageComponent.h"
#include "sdk/device/Device.h"

void MainController::StartUp() {
    AndroidNativeBarUtils::Initialize();
    CreatePlatform();
    ApplyFrameRate();
    CreateDataStorages();
    // With a description manager already present, the balance data are its business and are not
    // loaded a second time.
    if (!DynamicDescriptionManager::Instance()) {
        LoadBalanceDataWithoutLoader();
    }
    CreateGameSerializer();
    LoadPrefs();
    // The count lives in the preferences, so it must follow LoadPrefs; ChooseLanguage asks
    // IsFirstLaunch, so it must come after the count.
    CountLaunch();
    ChooseLanguage();
    IAPManager::SetPurchaseManager(PurchaseManager::CreatePurchaseManager());
    CreateSocialPlatformManagers();
    AddStandardManagers();
    // LoadLocalPlayer needs the serializer, the storages and the clock that AddStandardManagers
    // has just added. In "loading" no player is read here.
    if (!IsLoading()) {
        LoadLocalPlayer();
    }
}

void MainController::CreatePlatform() {
    platform = BasePlatform::GetPlatform();
    platform->appID.ids = {{AppStoreIDType::ITUNES_APPLE_ID, GameConstants::ITUNE_APP_ID.Get()},
                           {AppStoreIDType::GOOGLE_PLAY, GameConstants::APP_PACKAGE_NAME.Get()},
                           {AppStoreIDType::WP8_APP_ID, GameConstants::WP8_APP_ID.Get()}};
}

// isLowEnd matters on the iPhone alone; the other platforms have one rate each. The fixed step is
// the same for all.
void MainController::ApplyFrameRate() {
    switch (Device::Current().Platform()) {
        case DevicePlatform::IPhone:
            Frame::SetTargetRate(isLowEnd ? iosLowEndTargetFrameRate : iosTargetFrameRate);
            break;
        case DevicePlatform::Android:
            Frame::SetTargetRate(androidTargetFrameRate);
            break;
        case DevicePlatform::Desktop:
            Frame::SetTargetRate(targetFrameRate);
            break;
    }
    Frame::SetFixedStep(defaultFixedDeltaTime);
}

void MainController::CreateDataStorages() {
    // A storage handed over earlier through SetLocalDataStorage is kept. The game storage is built
    // from the local one, so this comes first.
    if (!localDataStorage) {
        localDataStorage = DataStorage::CreateLocalDataStorage();
    }
    if (DataStorageComponent* choice = Object()->Get<DataStorageComponent>()) {
        gameDataStorage = choice->CreatePlatformSpecificDataStorage(*localDataStorage);
        // The component only serves to choose the storage and is not needed once it has made it.
        Destroy(choice);
    } else {
        gameDataStorage = DataStorage::CreateDefaultPlatformSpecificDataStorage(*localDataStorage);
    }
}

// The manager needs its storage before it loads, and the descriptions are started after the
// balance data are in. The event fires last, so listeners find both steps behind them.
void MainController::LoadBalanceDataWithoutLoader() {
    DynamicDescriptionManager* balance = Object()->Add<DynamicDescriptionManager>();
    balance->SetDataStorage(localDataStorage);
    balance->LoadFullBalanceData();
    DescriptionDatabase::Instance().TryInitializeDescriptionsAsync();
    BalanceDataLoadedEvent.Fire();
}

// A producer on the same object picks the serializer and is then destroyed; without one the binary
// format is used.
void MainController::CreateGameSerializer() {
    if (GameSerializerProducer* producer = Object()->Get<GameSerializerProducer>()) {
        gameSerializer = producer->GetSerializer();
        Destroy(producer);
    } else {
        gameSerializer = Make<BinaryGameSerializer>();
    }
}

// The defaults are set before the load, so that a stored value replaces them: a preference the
// player has switched off stays off. ReloadPrefs relies on this order too.
void MainController::LoadPrefs() {
    for (const std::string& key : defaultOnPrefs) {
        Prefs::SetValue(key, true);
    }
    Prefs::Load(localDataStorage);
}

void MainController::CountLaunch() {
    const int earlierLaunches = GetLaunchCount();
    Prefs::SetValue(BasePrefName::GameLaunchCount, earlierLaunches + 1);
    // On the first start the count goes from 0 to 1 and the time is stored. On a later one, say
    // from 4 to 5, the time is kept, and is set only if its key is absent.
    if (earlierLaunches == 0 || !Prefs::HasKey(BasePrefName::firstLaunchTime)) {
        Prefs::SetValue(BasePrefName::firstLaunchTime, Clock::LocalNow());
    }
}

// The device's language is asked for on the first launch only; later the current choice stands. If
// the platform gives no code, or no description matches it, langId keeps the current language. It
// is set in every case.
void MainController::ChooseLanguage() {
    using namespace Utils::LocalizationUtils;
    std::string langId = GetCurrentLanguage();
    const std::optional<std::string> code = IsFirstLaunch() ? platform->GetCurrentLanguage() : std::nullopt;
    if (code) {
        if (const auto* match = FindMatchingLocalizationDescriptionFromLangCode(LocalizationDescriptions(), *code)) {
            langId = match->langId;
        }
    }
    SetCurrentLanguage(langId);
}

void MainController::CreateSocialPlatformManagers() {
    // The social network's analytics may have started it already.
    if (FacebookAccess::IsSupported() && !FacebookAccess::isInitialized() && !FacebookAccess::isInitializing()) {
        FacebookAccess::Initialize(GameConstants::FACEBOOK_APP_ID.Get(), this);
    }
    socialPlatformManager = SocialPlatformManager::CreateDefaultSocialPlatformManager();
    socialPlatformManager->Authenticate();
    facebookSocialPlatformManager = SocialPlatformManager::Create<FacebookSocialPlatformManager>();
    facebookSocialPlatformManager->Authenticate();
    appleSignInSocialPlatformManager = SocialPlatformManager::Create<AppleSignInSocialPlatformManager>();
    appleSignInSocialPlatformManager->Authenticate();
}

void MainController::AddStandardManagers() {
    // The component serves twice: as the provider handed to the serializer, and as the
    // DateTimeManager instance that LoadLocalPlayer sets the offset on.
    dateTimeProvider = Object()->Add<DateTimeManager>();
    Object()->Add<SettingManager>();
}
