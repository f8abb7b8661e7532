/*
 * Plays the share sheet and package manager of a phone, and records each file with the package it
 * went to. A call that names a package is recorded at once; otherwise a PretendSheet opens, and
 * the record waits until the player picks a row.
 */
#include "sdk/device/ShareSheet.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/text/TextTable.h"
#include "sdk/device/PretendSheet.h"

namespace {

/// The apps that every phone has, by package and by the text id of their name.
struct App {
    const char* package;
    const char* nameTextId;
};
constexpr App kEveryPhonesApps[] = {{"com.phone.messages", "ShareSheetMessages"},
                                    {"com.phone.mail", "ShareSheetMail"},
                                    {"com.phone.files", "ShareSheetFiles"}};

}  // namespace

ShareSheet& ShareSheet::Current() {
    return PerRun<DesktopShareSheet>();
}

void DesktopShareSheet::ShareFile(const std::filesystem::path& file, const std::optional<std::string>& package) {
    if (fails) {
        throw std::runtime_error("the share sheet is not available");
    }
    // The package is not looked up among the installed apps, so a file can go to one that is not
    // there.
    if (package) {
        Log::Info("Shared {} with {}", file.filename().string(), *package);
        shared.push_back({file, *package});
        return;
    }
    if (openSheet) {
        // The earlier sheet closes without an answer, so its file is not recorded.
        openSheet->Close();
    }
    // The file is captured by value, because the answer comes after this call has returned and its
    // reference may be gone.
    openSheet = PretendSheet::Show(
        {.serviceTextId = "ShareSheetName", .titleTextId = "ShareSheetTitle", .pickTextId = "ShareSheetPick"},
        [this, file](const PretendSheetAnswer& answer) { OnAnswer(file, answer); });
    for (const App& app : kEveryPhonesApps) {
        openSheet->AddRow(TextTable::Get(app.nameTextId), app.package);
    }
    for (const std::string& package : installedApps) {
        openSheet->AddRow(package, package);
    }
}

bool DesktopShareSheet::IsAppInstalled(std::string_view package) {
    if (fails) {
        throw std::runtime_error("the package manager is not available");
    }
    return installedApps.contains(package);
}

void DesktopShareSheet::OnAnswer(const std::filesystem::path& file, const PretendSheetAnswer& answer) {
    // A cancelled sheet, or one that went with its scene, records nothing.
    if (answer.kind != PretendSheetAnswer::Kind::Picked || answer.picked.empty()) {
        return;
    }
    Log::Info("Shared {} with {}", file.filename().string(), answer.picked.front());
    shared.push_back({file, answer.picked.front()});
}
