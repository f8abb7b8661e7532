/*
 * Fetches, one at a time, the bundles that the game data lists and AssetBundleDatabase lacks, and
 * measures its progress in bytes. StartLoading runs two tasks side by side: Download does the
 * fetching, and ShowProgressBarAfterDelay reveals the bar once the wait grows long. They share the
 * progress field, which stays current even while the bar is hidden. Success ends in
 * CompletedEvent; a failure ends Download, and confirming the dialog calls StartLoading again.
 */
#include "game/foundation/assets/AssetBundleLoader.h"

#include "engine/base/Log.h"
#include "engine/net/AssetBundleRequest.h"
#include "engine/templates/Fields.h"
#include "game/foundation/assets/AssetBundleDatabase.h"
#include "game/foundation/assets/AssetBundlesDescription.h"
#include "game/foundation/assets/AssetDownloadProgressBar.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/server/requests/ServerManager.h"

std::int64_t AssetBundleLoader::GetTotalBytes(const Bundles& bundles) {
    std::int64_t total = 0;
    for (const AssetBundleDescription* bundle : bundles) {
        total += bundle->bytes;
    }
    return total;
}

void AssetBundleLoader::DeclareFields(Fields& fields) {
    fields.Add("progressBar", progressBar);
}

void AssetBundleLoader::StartLoading() {
    StartTask(Download(AssetBundlesDescription::Find()->GetAssetBundleDescriptionsForCurrentPlatform()));
    StartTask(ShowProgressBarAfterDelay());
}

Task AssetBundleLoader::Download(Bundles bundles) {
    const std::int64_t totalBytes = GetTotalBytes(bundles);
    std::int64_t currentBytes = 0;
    SetProgress(currentBytes, totalBytes, false);
    for (const Ptr<AssetBundleDescription>& bundle : bundles) {
        if (!AssetBundleDatabase::ContainsAssetBundle(bundle->Name())) {
            AssetBundleRequest request(GameConstants::ASSET_BASE_URL.Get() + bundle->GetAssetBundleFileName(),
                                       bundle->crc);
            while (!request.Poll()) {
                const double received = request.Progress() * static_cast<double>(bundle->bytes);
                SetProgress(currentBytes + static_cast<std::int64_t>(received), totalBytes, true);
                co_await NextFrame();
            }
            if (!request.Bundle()) {
                Log::Warning("The asset bundle \"{}\" cannot be loaded: {}", bundle->Name(), request.Error());
                ServerManager::Instance()->ShowDownloadErrorDialog(
                    Bind(this, &AssetBundleLoader::OnAssetBundleDownloadErrorDialogConfirmed));
                co_return;
            }
            AssetBundleDatabase::AddAssetBundle(bundle->Name(), request.Bundle());
        }
        // Bundles that were already there count too, so a retry does not start from nothing: with
        // sizes 30 and 70 and the first one present, progress goes straight to 0.3.
        currentBytes += bundle->bytes;
        SetProgress(currentBytes, totalBytes, true);
    }
    co_await NextFrame();
    // Ends the delay task as well; otherwise the bar could still appear after CompletedEvent.
    StopAllTasks();
    CompletedEvent.Fire();
}

Task AssetBundleLoader::ShowProgressBarAfterDelay() {
    co_await Seconds(TIME_BEFORE_SHOWING_LOADING_BAR);
    progressBar->SetVisible(true);
    // The bar ignores values while it is hidden, so the latest one is handed over after
    // SetVisible, not before.
    progressBar->SetProgress(progress, true);
}

void AssetBundleLoader::SetProgress(std::int64_t currentBytes, std::int64_t totalBytes, bool ease) {
    // No bundles, or only sizes of 0, give 0 and no division by zero.
    progress = totalBytes > 0 ? static_cast<float>(static_cast<double>(currentBytes) / totalBytes) : 0;
    progressBar->SetProgress(progress, ease);
}
