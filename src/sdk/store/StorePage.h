#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The page of an app in the phone's store, where the player can rate it.
class StorePage {
public:
    static constexpr const char* STORE_PAGE_BASE_URL = "market://details?id=";

    /// The desktop's pretend page unless a test has put another in its place.
    static StorePage& Current();
    /// Null goes back to the pretend page.
    static void SetCurrent(StorePage* page);

    virtual ~StorePage() = default;
    /// False when the store could not show it.
    virtual bool Open(std::string_view appId) = 0;
};

/// The desktop has no store: it writes down each page it was asked for and hands its address to the desktop, and can
/// be made to fail.
class PretendStorePage : public StorePage {
public:
    static PretendStorePage& Desktop();

    bool Open(std::string_view appId) override;

    /// Oldest first; a page that failed to open is not among them.
    std::vector<std::string> openedPages;
    bool failing = false;
};
