#pragma once

#include <array>
#include <string>
#include <vector>

/// An address, key or identifier that belongs to the installation: see assets/settings/deployment.xml.
class DeploymentSetting {
public:
    constexpr explicit DeploymentSetting(const char* name) : name(name) {}

    const char* Name() const { return name; }
    std::string Get() const;
    /// The value's comma-separated entries.
    std::vector<std::string> GetList() const;

private:
    const char* name;
};

namespace GameConstants {

inline constexpr const char* APP_NAME_TOKEN = "Pellbrook";
inline constexpr const char* MAIN_SCENE_NAME = "main";
inline constexpr const char* LOADING_SCENE_NAME = "loading";
inline constexpr const char* RESOURCES_FOLDER = "data/";
inline constexpr const char* DESCRIPTIONS_FILENAME = "zarvo_balance";
inline constexpr const char* NEWS_FILENAME = "news";
inline constexpr const char* COLLECTIBLE_ICON_TEMPLATE = "UI/CollectibleIcon";
inline constexpr int GLOBAL_SERIALIZER_VERSION = 3;

inline constexpr int ACHIEVEMENT_ITEM_ID = 900001;
inline constexpr int GIFT_SINGLE_USE_CODE_ID = 140002;
inline constexpr int VIDEO_AD_CONFIG_GROUP_ID = 10003;

// What an item without a sell price of its own fetches in coins, for each unit of its cost.
inline constexpr float SELL_ITEM_CASH_TO_COIN_EXCHANGE_RATE = 100.0f;
inline constexpr float SELL_ITEM_COIN_TO_COIN_EXCHANGE_RATE = 0.05f;

// The stores.
inline constexpr DeploymentSetting APP_PACKAGE_NAME{"APP_PACKAGE_NAME"};
inline constexpr DeploymentSetting ITUNE_APP_ID{"ITUNE_APP_ID"};
inline constexpr DeploymentSetting WP8_APP_ID{"WP8_APP_ID"};

// The game server. The three lists name further servers to choose among, and are normally empty.
inline constexpr const char* SERVER_DISPLAY_NAME = "PROD-EVEN";
inline constexpr DeploymentSetting SERVER_URL{"SERVER_URL"};
inline constexpr DeploymentSetting SERVER_API_KEY{"SERVER_API_KEY"};
inline constexpr DeploymentSetting SERVER_SUBMIT_URL{"SERVER_SUBMIT_URL"};
inline constexpr DeploymentSetting SERVER_SUBMIT_API_KEY{"SERVER_SUBMIT_API_KEY"};
inline constexpr DeploymentSetting SERVER_DISPLAY_NAMES{"SERVER_DISPLAY_NAMES"};
inline constexpr DeploymentSetting SERVER_URLS{"SERVER_URLS"};
inline constexpr DeploymentSetting SERVER_API_KEYS{"SERVER_API_KEYS"};

/// Stored files can be read only under the key that they were written with.
inline constexpr DeploymentSetting LOCAL_DATA_ENCRYPTION_KEY{"LOCAL_DATA_ENCRYPTION_KEY"};

// The social network.
inline constexpr int FACEBOOK_FRIEND_QUERY_LIMIT = 100;
inline constexpr const char* FACEBOOK_APP_NAMESPACE = "zarvo";
/// Names of FacebookPermissionType.
inline constexpr std::array FACEBOOK_REQUIRED_READ_PERMISSIONS = {"public_profile", "user_friends"};
inline constexpr DeploymentSetting FACEBOOK_APP_ID{"FACEBOOK_APP_ID"};
inline constexpr DeploymentSetting FACEBOOK_ACHIEVEMENT_BASE_URL{"FACEBOOK_ACHIEVEMENT_BASE_URL"};

// Downloaded content.
inline constexpr DeploymentSetting ASSET_BASE_URL{"ASSET_BASE_URL"};
inline constexpr DeploymentSetting NEWS_IMAGES_BASE_URL{"NEWS_IMAGES_BASE_URL"};
inline constexpr DeploymentSetting IN_APP_MESSAGING_URL{"IN_APP_MESSAGING_URL"};
inline constexpr DeploymentSetting AD_CONFIG_IOS_URL{"AD_CONFIG_IOS_URL"};
inline constexpr DeploymentSetting AD_CONFIG_ANDROID_URL{"AD_CONFIG_ANDROID_URL"};

// Crash logs and the remote log.
inline constexpr DeploymentSetting CRASHLOG_PRIMARY_URL{"CRASHLOG_PRIMARY_URL"};
inline constexpr DeploymentSetting CRASHLOG_SECONDARY_URL{"CRASHLOG_SECONDARY_URL"};
inline constexpr DeploymentSetting LOG_SERVICE_BASE_URL{"LOG_SERVICE_BASE_URL"};
inline constexpr DeploymentSetting LOG_SERVICE_TOKEN{"LOG_SERVICE_TOKEN"};
inline constexpr DeploymentSetting LOG_SERVICE_CLIENT_TAG{"LOG_SERVICE_CLIENT_TAG"};

// Analytics, experiments, attribution and push messages.
inline constexpr DeploymentSetting GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL{"GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL"};
inline constexpr DeploymentSetting GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL_2{"GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL_2"};
inline constexpr DeploymentSetting GOOGLE_PUBSUB_ANALYTICS_API_KEY{"GOOGLE_PUBSUB_ANALYTICS_API_KEY"};
inline constexpr DeploymentSetting SECOND_ANALYTICS_API_KEY{"SECOND_ANALYTICS_API_KEY"};
inline constexpr DeploymentSetting SERVICE_BASE_URL{"SERVICE_BASE_URL"};
inline constexpr DeploymentSetting ABTOOL_API_KEY{"ABTOOL_API_KEY"};
inline constexpr DeploymentSetting ATTRIBUTION_APP_TOKEN{"ATTRIBUTION_APP_TOKEN"};
/// A list: the secret's id, then its four numbers.
inline constexpr DeploymentSetting ATTRIBUTION_APP_SECRET{"ATTRIBUTION_APP_SECRET"};
inline constexpr DeploymentSetting PUSH_APP_ID{"PUSH_APP_ID"};

}  // namespace GameConstants

namespace CoreConstants {

inline constexpr const char* LOADING_SCENE_NAME = GameConstants::LOADING_SCENE_NAME;

}  // namespace CoreConstants
