#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Backend {

class Store;

/// Only the newest few hundred of each kind are kept.
void KeepReport(Store& store, std::string_view kind, std::string_view body);
/// Oldest first.
std::vector<std::string> KeptReports(Store& store, std::string_view kind);

/// The remote log and the crash-log upload, whose reports are of the kinds "log" and "crash".
void RegisterReports();

}  // namespace Backend
