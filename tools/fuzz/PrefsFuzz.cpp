#include <cstdint>

#include "game/foundation/settings/Prefs.h"
#include "game/server/storage/DataStorage.h"

namespace {

/// Has the same bytes under every name.
class OneBlob : public DataStorage {
public:
    explicit OneBlob(std::string_view bytes) : bytes(bytes) {}

    std::optional<std::string> ReadAllBytes(std::string_view) override { return bytes; }
    std::optional<std::string> ReadAllText(std::string_view) override { return bytes; }
    std::optional<Lines> ReadAllLines(std::string_view) override { return Lines{bytes}; }
    void WriteAllBytes(std::string_view, std::string_view written) override { bytes = written; }
    void WriteAllText(std::string_view, std::string_view written) override { bytes = written; }
    void WriteAllLines(std::string_view, const Lines&) override {}
    void Delete(std::string_view) override { bytes.clear(); }

private:
    std::string bytes;
};

}  // namespace

/// Any file loads without a failure, and what came out of it survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OneBlob storage({reinterpret_cast<const char*>(data), size});
    Prefs::Reset();
    Prefs::Load(&storage);
    Prefs::SetValue("last", true);
    Prefs::Flush(&storage);
    Prefs::Reset();
    Prefs::Load(&storage);
    if (!Prefs::GetBool("last")) {
        __builtin_trap();
    }
    return 0;
}
