/*
 * Hands out the store page in use, falling back to one pretend page that lasts for the whole
 * process, so its list and failing flag carry over until someone resets them.
 */
#include "sdk/store/StorePage.h"

#include "sdk/device/Device.h"

namespace {

StorePage* current = nullptr;

}  // namespace

StorePage& StorePage::Current() {
    return current ? *current : PretendStorePage::Desktop();
}

void StorePage::SetCurrent(StorePage* page) {
    current = page;
}

PretendStorePage& PretendStorePage::Desktop() {
    static PretendStorePage page;
    return page;
}

bool PretendStorePage::Open(std::string_view appId) {
    if (failing) {
        return false;
    }
    openedPages.emplace_back(appId);
    Device::Current().OpenUrl(std::string(STORE_PAGE_BASE_URL) + std::string(appId));
    return true;
}
