/*
 * Turns taps into opened web addresses, store pages and review pages. Plain addresses are set on
 * creation or come from the template, while localized ones are looked up at the tap. Addresses go
 * to the Device, and store and review pages to the BasePlatform.
 */
#include "game/ui/settings/LinkButtons.h"

#include "engine/templates/Fields.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "sdk/device/Device.h"

void GotoURLButton::DeclareFields(Fields& fields) {
    fields.Add("url", url);
    fields.Operation("OnClick", &GotoURLButton::OnClick);
}

void GotoURLButton::OnClick() {
    if (!url.empty()) {
        Device::Current().OpenUrl(url);
    }
}

void GotoQuillmarchURL::OnCreated() {
    // Fills the inherited url, which GotoURLButton::OnClick reads at the tap.
    url = ZarvoConstants::QUILLMARCH_URL.Get();
}

void GotoQuillmarchFacebookURL::OnCreated() {
    url = ZarvoConstants::QUILLMARCH_FACEBOOK_URL.Get();
}

void GoToLocalizedURLButton::DeclareFields(Fields& fields) {
    fields.Add("urlKey", urlKey);
    fields.Operation("OnClick", &GoToLocalizedURLButton::OnClick);
}

void GoToLocalizedURLButton::OnClick() {
    if (!urlKey.empty()) {
        // Looking the text up at each tap makes a change of language count from the next tap on.
        Device::Current().OpenUrl(Utils::LocalizationUtils::Get(urlKey));
    }
}

void GotoAppButton::DeclareFields(Fields& fields) {
    fields.Add("appAppleId", appAppleId);
    fields.Add("googlePackageName", googlePackageName);
    fields.Add("wp8AppId", wp8AppId);
    fields.Operation("OnClick", &GotoAppButton::OnClick);
}

void GotoAppButton::OnCreated() {
    const DevicePlatform platform = Device::Current().Platform();
    // Each platform looks at its own id: on Android a button with just appAppleId set is hidden.
    // On platforms other than these two it is hidden whatever the ids are.
    SetActive((platform == DevicePlatform::IPhone && !appAppleId.empty()) ||
              (platform == DevicePlatform::Android && !googlePackageName.empty()));
}

void GotoAppButton::OnClick() {
    // Passes all three ids, empty ones included, and leaves the choice among them to the platform.
    BasePlatform::GetPlatform()->OpenAppPage({.ids = {{AppStoreIDType::ITUNES_APPLE_ID, appAppleId},
                                                      {AppStoreIDType::GOOGLE_PLAY, googlePackageName},
                                                      {AppStoreIDType::WP8_APP_ID, wp8AppId}}});
}

void GotoAppReview::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &GotoAppReview::OnClick);
}

void GotoAppReview::OnClick() {
    BasePlatform::GetPlatform()->OpenAskForReviewPage();
}
