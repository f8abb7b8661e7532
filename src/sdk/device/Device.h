#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

NAMED_ENUM(DevicePlatform, Desktop, Android, IPhone);

/// The machine that the game runs on.
class Device {
public:
    static Device& Current();
    static bool IsAndroid() { return Current().Platform() == DevicePlatform::Android; }

    virtual ~Device() = default;

    virtual DevicePlatform Platform() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// By its English name; none when it is unknown.
    virtual std::optional<std::string> SystemLanguage() const = 0;
    virtual Vec3 Acceleration() const = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    /// Whether any network can be reached, as the phone tells it; it says nothing of whether a server answers.
    virtual bool HasNetworkConnection() const = 0;
};

/// A desktop computer that passes for an Android phone, or for what "device.platform" and "device.language" say.
class DesktopDevice : public Device {
public:
    DevicePlatform Platform() const override;
    std::string UniqueIdentifier() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::optional<std::string> SystemLanguage() const override;
    Vec3 Acceleration() const override { return {}; }
    void OpenUrl(std::string_view url) override;
    /// Connected unless "device.network" is "none".
    bool HasNetworkConnection() const override;

    /// Oldest first, with those that the desktop has no program for.
    std::vector<std::string> openedUrls;
};
