#pragma once

#include <string_view>

#include "engine/base/EnumNames.h"

NAMED_ENUM(LogglyRequestType, IapPayment);

namespace LogglyRequest {

/// Posts one record to the remote log service. The answer is not looked at.
void Send(std::string_view log, LogglyRequestType type);

}  // namespace LogglyRequest
