#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handles.h"

class PretendSheet;
struct PretendSheetAnswer;

/// The phone's share sheet, which hands a file to the apps that take it, and its package manager, which knows the
/// apps that are installed. Any call may throw.
class ShareSheet {
public:
    static ShareSheet& Current();

    virtual ~ShareSheet() = default;

    /// Offers the file to the apps that take it or, with a package, to that app alone.
    virtual void ShareFile(const std::filesystem::path& file, const std::optional<std::string>& package) = 0;
    /// Installed and enabled.
    virtual bool IsAppInstalled(std::string_view package) = 0;
};

/// A desktop's share sheet: a sheet of its own with a row for each app it knows, which notes where a file went.
class DesktopShareSheet : public ShareSheet {
public:
    struct Shared {
        std::filesystem::path file;
        std::string package;
    };

    void ShareFile(const std::filesystem::path& file, const std::optional<std::string>& package) override;
    bool IsAppInstalled(std::string_view package) override;

    /// The apps that the sheet offers, beside those every phone has.
    std::set<std::string, std::less<>> installedApps;
    /// Where the files went, oldest first.
    std::vector<Shared> shared;
    /// Every call throws, as a phone whose share plugin is broken.
    bool fails = false;

private:
    void OnAnswer(const std::filesystem::path& file, const PretendSheetAnswer& answer);

    Ref<PretendSheet> openSheet;
};
