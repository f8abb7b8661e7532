/*
 * Supplies the concrete custom dimensions and maps them to their names in the game data. Most are
 * persisted: at a save, GetValue turns live state into text for the preferences, and a later load
 * reads that text without needing the player. A few device identifiers skip the preferences and
 * are answered at load time. HasValue is overridden where a source may be temporarily unavailable,
 * so that the last known text survives; elsewhere an empty GetValue removes the stored text.
 * Classes used by requirements are declared in the header, while the rest are private here and
 * reachable through the mappings.
 */
#include "game/analytics/dimensions/CustomDimensions.h"

#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/AndroidUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/layouts/LayoutItem.h"

namespace {

// Paid and promotional cash are stored as separate dimensions. A balance of zero is stored as "0",
// which differs from having no value.
struct CashPaidCustomDimensionDescription : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return std::to_string(Player().PaidCash()); }
};

struct CashPromoCustomDimensionDescription : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return std::to_string(Player().PromoCash()); }
};

struct CoinCustomDimensionDescription : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return std::to_string(Player().Coins()); }
};

// Counts the transactions of the live player, so a save needs one; later loads use the stored
// number.
struct TransactionCountCustomDimension : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return std::to_string(IapUtils::GetTransactionCount(&Player())); }
};

struct UserIdCustomDimension : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return Player().userId; }
};

struct SecretIdCustomDimension : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return Player().secret; }
};

// GetValue is always empty while HasValue stays true, so each save deletes whatever is stored
// under the key.
struct PushNotificationSettingCustomDimensionDescription : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return std::nullopt; }
};

// Takes the language from the localisation settings, not from the player, so GetValue works
// without a local player.
struct LanguageChoiceDimensionDescription : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return Utils::LocalizationUtils::GetCurrentLanguage(); }
};

// Mirrors the sound preference as "On" or "Off" under this dimension's own key. The copy follows
// the setting only when a save runs.
struct AudioSoundCustomDimension : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return OnOrOff(Prefs::GetBool(BasePrefName::sound)); }
};

// Works as the sound dimension does, but for the separate music preference.
struct AudioMusicCustomDimension : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override { return OnOrOff(Prefs::GetBool(BasePrefName::music)); }
};

struct LayoutCountCustomDimension : PersistedCustomDimensionDescription {
    OptionalText GetValue() const override {
        const auto* layouts = Player().FindItemWithType<LayoutItem>();
        // The number of slots is reported, not the number of LayoutItem objects: one item with
        // three slots gives "3". Without such an item there is no value, and a save removes the
        // old count.
        return layouts ? OptionalText(std::to_string(layouts->Slots().size())) : std::nullopt;
    }
};

// One class serves any number of items: each entry in the game data gives its own itemId and needs
// its own prefKey.
struct ItemCustomDimension : PersistedCustomDimensionDescription {
    void DeclareFields(XmlFields& fields) override {
        PersistedCustomDimensionDescription::DeclareFields(fields);
        fields.Attribute("itemId", itemId);
    }

    OptionalText GetValue() const override { return std::to_string(Player().GetItemCount(itemId)); }

    int itemId = 0;
};

// Reports whether one notification setting, chosen by settingId in the game data, is enabled.
struct LocalNotificationEnabledDimensionDescription : PersistedCustomDimensionDescription {
    void DeclareFields(XmlFields& fields) override {
        PersistedCustomDimensionDescription::DeclareFields(fields);
        fields.Attribute("settingId", settingId);
    }

    OptionalText GetValue() const override {
        const auto* notifications =
            DescriptionDatabase::FindDescription<NotificationsDescription>(NotificationsDescription::kId);
        const auto* setting = notifications ? notifications->GetNotificationSetting(settingId) : nullptr;
        // A missing notifications description or an unknown settingId reads as "Off", not as no
        // value, so a save always writes one of the two texts.
        return OnOrOff(setting && setting->IsEnabled());
    }

    int settingId = 0;
};

// Reports the level of the one storage that storageId names.
struct StorageUpgradeCustomDimensionDescription : PersistedCustomDimensionDescription {
    void DeclareFields(XmlFields& fields) override {
        PersistedCustomDimensionDescription::DeclareFields(fields);
        fields.Attribute("storageId", storageId);
    }

    OptionalText GetValue() const override {
        const auto* storage = As<Item::IngredientStorage>(Player().FindItem(storageId));
        // When no ingredient storage is found under the id, the value is empty and a save deletes
        // the earlier level.
        return storage ? OptionalText(std::to_string(storage->Level())) : std::nullopt;
    }

    int storageId = 0;
};

// Gives no value at any time. It is not a persisted dimension, so saving and resetting pass it by.
struct IdfaCustomDimension : CustomDimensionDescription {
    OptionalText LoadValue() const override { return std::nullopt; }
};

// Asked of the platform at every load and not kept in the preferences, so it needs neither a
// player nor an earlier save.
struct AndroidAdvertisingIdCustomDimension : CustomDimensionDescription {
    OptionalText LoadValue() const override { return AndroidUtils::GetAdvertisingId(); }
};

// Read at load time like the advertising id, and likewise untouched by a reset of the stored
// dimensions.
struct AndroidIdCustomDimension : CustomDimensionDescription {
    OptionalText LoadValue() const override { return AndroidUtils::GetAndroidId(); }
};

// What the social network tells of its user: kept from the last time it told it.

struct GenderCustomDimensionDescription : PersistedCustomDimensionDescription {
    // Without basic info the stored gender is kept. Once the info is there, a user who gives no
    // gender counts as a real answer, and the save deletes the old text.
    bool HasValue() const override { return FacebookAccess::HasBasicInfo(); }
    OptionalText GetValue() const override {
        const Ptr<FacebookUserNode> user = FacebookAccess::GetUser();
        return user ? user->gender : std::nullopt;
    }
};

// Unlike the gender, an age range that cannot be told never deletes the stored one, because
// HasValue is true only when GetValue has something to give.
struct AgeRangeCustomDimensionDescription : PersistedCustomDimensionDescription {
    bool HasValue() const override { return GetValue().has_value(); }
    OptionalText GetValue() const override {
        // GetUser's result is passed on even when there is no user, so the helper receives a plain
        // pointer that may be null.
        return AnalyticsEventUtils::GetFacebookAgeRange(FacebookAccess::GetUser().Get());
    }
};

/// The number of friends of a platform whose friends have been loaded; kept as it was while they are not.
struct FriendCountCustomDimension : PersistedCustomDimensionDescription {
    bool HasValue() const override { return LoadedPlatform() != nullptr; }
    OptionalText GetValue() const override {
        const SocialPlatformManager* platform = LoadedPlatform();
        // A loaded list without friends gives "0". That is stored, whereas a list that is not
        // loaded leaves the old count alone.
        return platform ? OptionalText(std::to_string(platform->localGameUser->friends.size())) : std::nullopt;
    }

protected:
    // Subclasses only choose the platform and may return null; the check for loaded friends is
    // made once, in LoadedPlatform.
    virtual const SocialPlatformManager* Platform() const = 0;

private:
    // Turns a platform whose friends are not loaded into null, so HasValue and GetValue apply the
    // same condition and cannot disagree about what counts as available.
    const SocialPlatformManager* LoadedPlatform() const {
        const SocialPlatformManager* platform = Platform();
        return platform && platform->isFriendsLoaded ? platform : nullptr;
    }
};

// Reaches the platform through the main controller; before there is one, the platform is null and
// the stored count is kept.
struct FacebookFriendCountCustomDimension : FriendCountCustomDimension {
    const SocialPlatformManager* Platform() const override {
        const MainController* controller = MainController::Instance();
        return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    }
};

/// No Game Center on this platform: nothing is ever stored.
struct GameCenterFriendCountCustomDimension : FriendCountCustomDimension {
    const SocialPlatformManager* Platform() const override { return nullptr; }
};

struct GooglePlayFriendCountCustomDimension : FriendCountCustomDimension {
    const SocialPlatformManager* Platform() const override {
        // The cast gives null when the default platform is of another kind, so that platform's
        // friends are not counted as Google Play friends.
        return dynamic_cast<const GooglePlayGameServicesSocialPlatformManager*>(SocialPlatformManager::Default());
    }
};

}  // namespace

// Depends on the Facebook session alone. An invalid session is stored as "No", so unlike the
// backup dimensions this one returns from "Yes" at the next save.
OptionalText FacebookLoginCustomDimensionDescription::GetValue() const {
    return YesOrNo(FacebookAccess::IsSessionValid());
}

// The level is stored as a plain whole number, such as "12" for level 12.
OptionalText PlayerLevelCustomDimensionDescription::GetValue() const {
    return std::to_string(Player().LevelNumber());
}

OptionalText LtvIapCustomDimension::GetValue() const {
    // The spending requirement parses this text back into a number, so the format must stay one
    // that ParseDouble accepts, without a currency sign or other additions.
    return FormatFloat(IapUtils::GetLifeTimeValue(&Player()));
}

// Static, so that the building requirement can ask about an id without having a dimension for it.
// No manager, an unknown id and an unfinished building all give false; a caller with a stored
// answer to fall back on must therefore check for the manager first.
bool UnlockBuildingCustomDimension::IsUnlocked(int buildingId) {
    const BuildingManager* buildings = BuildingManager::Instance();
    const Building* building = buildings ? buildings->GetBuildingWithId(buildingId) : nullptr;
    return building && building->IsBuildingCompleted();
}

// The id read here does two jobs: it selects the building for GetValue, and it is what the
// requirement matches when it searches the stored answers.
void UnlockBuildingCustomDimension::DeclareFields(XmlFields& fields) {
    PersistedCustomDimensionDescription::DeclareFields(fields);
    fields.Attribute("buildingId", buildingId);
}

// Returns a reference into the live player, so it needs the local player and must not be kept
// beyond him. HasValue and GetValue both use it, which means a save writes "Yes" when there is an
// id and otherwise touches nothing.
const OptionalText& BackedUpWithFacebookCustomDimensionDescription::SocialId() const {
    return Player().facebookId;
}

const OptionalText& BackedUpWithGameCenterCustomDimensionDescription::SocialId() const {
    return Player().gameCenterId;
}

// Tests the Google id stored with the player, not whether a Google Play session is open now.
const OptionalText& BackedUpWithGooglePlayCustomDimensionDescription::SocialId() const {
    return Player().googleId;
}

// Ties each name in the game data to the class that is created for it. The names do not follow the
// class names exactly, so a new dimension needs its own line here. For the classes private to this
// source, these lines are the only way in.
void RegisterCustomDimensions() {
    XmlToTypeMappings::AddMapping<PlayerLevelCustomDimensionDescription>("playerLevelCustomDimension");
    XmlToTypeMappings::AddMapping<LtvIapCustomDimension>("ltvIapCustomDimension");
    XmlToTypeMappings::AddMapping<UnlockBuildingCustomDimension>("unlockBuildingCustomDimension");
    XmlToTypeMappings::AddMapping<LayoutCountCustomDimension>("layoutCountCustomDimension");
    XmlToTypeMappings::AddMapping<CashPaidCustomDimensionDescription>("cashPaidCustomDimension");
    XmlToTypeMappings::AddMapping<CashPromoCustomDimensionDescription>("cashPromoCustomDimension");
    XmlToTypeMappings::AddMapping<CoinCustomDimensionDescription>("coinCustomDimension");
    XmlToTypeMappings::AddMapping<TransactionCountCustomDimension>("transactionCountCustomDimension");
    XmlToTypeMappings::AddMapping<UserIdCustomDimension>("userIdCustomDimension");
    XmlToTypeMappings::AddMapping<SecretIdCustomDimension>("secretIdCustomDimension");
    XmlToTypeMappings::AddMapping<PushNotificationSettingCustomDimensionDescription>(
        "pushNotificationSettingCustomDimension");
    XmlToTypeMappings::AddMapping<LanguageChoiceDimensionDescription>("languageChoiceCustomDimension");
    XmlToTypeMappings::AddMapping<AudioSoundCustomDimension>("audioSoundCustomDimension");
    XmlToTypeMappings::AddMapping<AudioMusicCustomDimension>("audioMusicCustomDimension");
    XmlToTypeMappings::AddMapping<ItemCustomDimension>("itemCustomDimension");
    XmlToTypeMappings::AddMapping<LocalNotificationEnabledDimensionDescription>(
        "localNotificationEnabledCustomDimension");
    XmlToTypeMappings::AddMapping<StorageUpgradeCustomDimensionDescription>("storageUpgradeCustomDimension");
    XmlToTypeMappings::AddMapping<BackedUpWithFacebookCustomDimensionDescription>(
        "backedUpWithFacebookCustomDimension");
    XmlToTypeMappings::AddMapping<BackedUpWithGameCenterCustomDimensionDescription>(
        "backedUpWithGameCenterCustomDimension");
    XmlToTypeMappings::AddMapping<BackedUpWithGooglePlayCustomDimensionDescription>(
        "backedUpWithGooglePlayCustomDimension");
    XmlToTypeMappings::AddMapping<GenderCustomDimensionDescription>("genderCustomDimension");
    XmlToTypeMappings::AddMapping<AgeRangeCustomDimensionDescription>("ageRangeCustomDimension");
    XmlToTypeMappings::AddMapping<FacebookLoginCustomDimensionDescription>("facebookLoginCustomDimension");
    XmlToTypeMappings::AddMapping<FacebookFriendCountCustomDimension>("facebookFriendCountCustomDimension");
    // Mapped although its platform is always null, so game data that names this dimension still
    // finds a class. Saves leave its key alone.
    XmlToTypeMappings::AddMapping<GameCenterFriendCountCustomDimension>("gameCenterFriendCountCustomDimension");
    XmlToTypeMappings::AddMapping<GooglePlayFriendCountCustomDimension>("googlePlayFriendCountCustomDimension");
    // The last three are not persisted: they appear when dimensions are loaded but take no part in
    // saves and resets.
    XmlToTypeMappings::AddMapping<IdfaCustomDimension>("idfaCustomDimension");
    XmlToTypeMappings::AddMapping<AndroidAdvertisingIdCustomDimension>("androidAdvertisingIdCustomDimension");
    XmlToTypeMappings::AddMapping<AndroidIdCustomDimension>("androidIdCustomDimension");
}
