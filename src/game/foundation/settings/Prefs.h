#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"

class DataStorage;

// These names are the keys in the stored file, spelling included.
NAMED_ENUM(BasePrefName, GameLaunchCount, sound, music, firstLaunchTime, Notificaion, LastBackgroundTime, AnalyticsId,
           GooglePubSubAnalyticsEventQueue, AppleSignInId);
NAMED_ENUM(PrefName, ConfirmCashSpend = 1, AnalyticsGuildGiftExpired, SeenGuildGiftClaimedMessageCount,
           LastSeenGuildGiftGuildMemberRequestTime, GameLoginLastReminderTime, ShownTimedIaps, GameGuide, TestBucket,
           Nudges, GuildGroupEventId, ActiveGuildEventLevel, SelectedQAServerIndex, firstLaunchDailyReward);

/// The key of a preference: any text, or the name of a PrefName or BasePrefName.
struct PrefKey {
    PrefKey(const char* text) : text(text) {}
    PrefKey(std::string_view text) : text(text) {}
    PrefKey(std::string text) : text(std::move(text)) {}
    PrefKey(BasePrefName name);
    PrefKey(PrefName name);

    std::string text;
};

/// The typed settings kept on the device, in the file "prefs". Changes reach the file when the controller saves.
namespace Prefs {

void SetValue(const PrefKey& key, bool value);
void SetValue(const PrefKey& key, int value);
void SetValue(const PrefKey& key, std::int64_t value);
void SetValue(const PrefKey& key, float value);
void SetValue(const PrefKey& key, std::string_view value);
void SetValue(const PrefKey& key, const char* value);
void SetValue(const PrefKey& key, DateTime value);

// Each of these throws when the key holds another type.
bool GetBool(const PrefKey& key, bool defaultValue = false);
int GetInt(const PrefKey& key, int defaultValue = 0);
std::int64_t GetLong(const PrefKey& key, std::int64_t defaultValue = 0);
float GetFloat(const PrefKey& key, float defaultValue = 0);
DateTime GetDateTime(const PrefKey& key, DateTime defaultValue = {});
/// None when the key holds another type.
std::optional<std::string> GetString(const PrefKey& key, std::optional<std::string> defaultValue = {});

bool HasKey(const PrefKey& key);
bool DeleteKey(const PrefKey& key);
/// Forgets every key, and leaves the file as it is.
void Reset();

/// Merges the file into the table. A damaged one gives the entries before the damage.
void Load(DataStorage* dataStorage);
/// Writes the table, if it has changed.
void Flush(DataStorage* dataStorage);
void DeleteFromStorage(DataStorage* dataStorage);

}  // namespace Prefs

/// A choice among options, stored as a switch and the chosen option's name.
namespace Utils::PrefUtils {

std::string GetGroupOptionStorageName(std::string_view prefName);
/// None switches the group off, and leaves the stored option.
void SetGroupOption(std::string_view prefName, std::optional<std::string> optionName);
std::optional<std::string> GetGroupOption(std::string_view prefName, std::optional<std::string> defaultOptionName);
bool IsGroupOptionOn(std::string_view prefName, std::string_view optionName,
                     std::optional<std::string> defaultOptionName);

}  // namespace Utils::PrefUtils
