#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Json.h"

/// Any text is refused, or reads the same after it has been written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<JsonValue> value = JsonValue::TryParse({reinterpret_cast<const char*>(data), size});
    if (value && JsonValue::Parse(value->ToString()) != *value) {
        std::abort();
    }
    return 0;
}
