#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/DataError.h"
#include "game/server/storage/LocalDataStorage.h"
#include "game/server/storage/QMFile.h"
#include "game/server/storage/cloud/CloudData.h"

/// Any file reads as bytes or as nothing, and any bytes come back from their file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    if (LocalDataStorage::Unpack(LocalDataStorage::Pack(file)) != file) {
        std::abort();
    }
    QMFile::DecodeText(file);
    try {
        CloudData("device", "1").ReadData(LocalDataStorage::Unpack(file).value_or(""));
    } catch (const DataError&) {
    }
    return 0;
}
