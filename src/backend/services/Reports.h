#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

class Store;

/// What is kept of one kind of report: the newest, no more of them than `most`, and no more than `bytes` together.
struct ReportsKept {
    std::size_t most = 200;
    std::size_t bytes = std::size_t{4} << 20;
};

/// The oldest of its kind go once it is past its bounds. A report is no longer than the bytes of its kind.
void KeepReport(Store& store, std::string_view kind, std::string_view body, ReportsKept kept = {});
/// Oldest first.
std::vector<std::string> KeptReports(Store& store, std::string_view kind);
/// The bytes that the reports of that kind take together.
std::size_t ReportBytes(Store& store, std::string_view kind);

/// The remote log and the crash-log upload, whose reports are of the kinds "log" and "crash".
void RegisterReports();

}  // namespace Backend
