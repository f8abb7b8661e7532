/*
 * Swaps the busy icon for the loading bar and keeps the bar's fill and percentage text in step.
 * The container's own active flag is the only record of whether the bar is visible.
 */
#include "game/foundation/assets/AssetDownloadProgressBar.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

constexpr float kLeastFill = 0.01f;

}  // namespace

void AssetDownloadProgressBar::DeclareFields(Fields& fields) {
    fields.Add("loadingBarContainer", loadingBarContainer);
    fields.Add("loadingBar", loadingBar);
    fields.Add("loadingLabel", loadingLabel);
    fields.Add("loadingIcon", loadingIcon);
}

void AssetDownloadProgressBar::SetVisible(bool visible) {
    loadingBarContainer->SetActive(visible);
    loadingIcon->SetActive(!visible);
}

void AssetDownloadProgressBar::SetProgress(float progress, bool ease) {
    if (!loadingBarContainer->IsActiveSelf()) {
        return;
    }
    // Only the fill has a lower limit; the text shows the real value, rounded down. A progress of
    // 0.004 fills 0.01 of the bar and reads 0, and 0.456 reads 45.
    loadingBar->SetProgress(std::max(progress, kLeastFill), ease);
    Utils::LocalizationUtils::SetTempReplacementText("percentage", static_cast<int>(progress * 100));
    loadingLabel->SetText(Utils::LocalizationUtils::Get("DownloadingProgress"));
}
