#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/DateTime.h"

/// Any text is refused as a date and as a duration, or reads the same after it has been written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<DateTime> time = DateTime::ParseXml(text);
    const std::optional<TimeSpan> span = TimeSpan::ParseXml(text);
    if ((time && DateTime::ParseXml(time->ToXml()) != time) || (span && TimeSpan::ParseXml(span->ToXml()) != span)) {
        std::abort();
    }
    return 0;
}
