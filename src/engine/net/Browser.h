#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Hands web and mail addresses to the desktop.
namespace Browser {

/// Takes "https:", "http:" and "mailto:" addresses only, and involves no shell. False when it was not opened.
bool Open(std::string_view address);

/// Every router sees each address before it is opened, in the order of adding, and may change it: a stand-in for a
/// remote site sends the desktop's browser to itself.
void AddRouter(std::function<void(std::string& address)> router);

/// Off at first, so that a test opens nothing: addresses are then only listed.
void SetLaunchesPrograms(bool launches);
/// All that were opened in this run, oldest first.
const std::vector<std::string>& OpenedAddresses();

}  // namespace Browser
