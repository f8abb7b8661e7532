#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Xml.h"

/// Any text is refused, or can be walked, copied and written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const XmlElement root = XmlElement::TryParse({reinterpret_cast<const char*>(data), size});
    for (const XmlElement& element : root.Descendants()) {
        element.Location();
        element.Attributes();
    }
    if (root.Clone().ToString() != root.ToString() || root.Clone().InnerText() != root.InnerText()) {
        std::abort();
    }
    return 0;
}
