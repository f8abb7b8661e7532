#pragma once

#include "engine/base/DateTime.h"

/// A source of the current time. Whatever implements it is also Managed, so that it can be held by Ref.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;

    virtual DateTime NowUtc() = 0;
};
