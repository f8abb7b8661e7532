#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

/// Posts data to the crash-log service, or to its proxy when that fails. Nobody is told how it went.
namespace CrashLogUploader {

/// Posts a std::string as text and a std::vector<std::uint8_t> as bytes, and nothing else.
Task Upload(std::any data);
Task UploadText(std::string text);
Task UploadBytes(std::vector<std::uint8_t> bytes);

}  // namespace CrashLogUploader
