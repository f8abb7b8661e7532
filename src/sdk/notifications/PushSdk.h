/*
 * Describes a push service and keeps a desktop version of it in plain fields. Start stores the
 * options, and with them the callback that Open later calls, so an Open before Start finds no
 * callback and does nothing. Tags gather over several SendTags calls until DeleteTag takes one
 * out.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

/// The service that delivers push messages to the devices whose tags match.
class PushSdk {
public:
    using Tags = OrderedMap<std::string, std::optional<std::string>>;

    struct OpenedNotification {
        JsonValue additionalData;
    };

    struct Options {
        std::string appId;
        bool promptsForPermission = true;
        bool showsInForeground = true;
        std::function<void(const OpenedNotification&)> onOpened;
    };

    static PushSdk& Current();
    virtual ~PushSdk() = default;

    virtual void Start(Options options) = 0;
    virtual void SetLocationShared(bool shared) = 0;
    virtual void Register() = 0;
    virtual void SendTags(const Tags& tags) = 0;
    virtual void DeleteTag(const std::string& name) = 0;
};

/// Keeps what it is given.
class DesktopPushSdk : public PushSdk {
public:
    // Replaces the options as a whole, the callback included.
    void Start(Options given) override { options = std::move(given); }
    void SetLocationShared(bool shared) override { isLocationShared = shared; }
    void Register() override { isRegistered = true; }
    void SendTags(const Tags& sent) override;
    void DeleteTag(const std::string& name) override;

    /// Plays the owner tapping a push message.
    void Open(const OpenedNotification& notification) const;

    Options options;
    bool isLocationShared = true;
    bool isRegistered = false;
    // A tag sent without a value stays here as an entry holding none, unlike a deleted tag.
    std::map<std::string, std::optional<std::string>> tags;
};
