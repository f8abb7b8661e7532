#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class AssetBundleDescription;
class AssetDownloadProgressBar;

/// Fetches the bundles that are not loaded yet. After a failure it waits behind a dialog, and then tries again.
class AssetBundleLoader : public Component {
public:
    using Bundles = std::vector<Ptr<AssetBundleDescription>>;

    static constexpr float TIME_BEFORE_SHOWING_LOADING_BAR = 3;

    static std::int64_t GetTotalBytes(const Bundles& bundles);

    void StartLoading();
    void DeclareFields(Fields& fields) override;

    Event<> CompletedEvent;

private:
    Task Download(Bundles bundles);
    Task ShowProgressBarAfterDelay();
    void SetProgress(std::int64_t currentBytes, std::int64_t totalBytes, bool ease);
    void OnAssetBundleDownloadErrorDialogConfirmed() { StartLoading(); }

    Ref<AssetDownloadProgressBar> progressBar;
    float progress = 0;
};
