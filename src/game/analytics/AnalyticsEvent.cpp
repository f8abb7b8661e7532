/*
 * Holds an event's name and its parameters as one JSON object, and passes the event to the
 * analytics suite. Keys are enum values that are stored by their names, so the methods all go
 * through the same conversion. The copying and incrementing methods are built on GetParam and
 * AddParam.
 */
#include "game/analytics/AnalyticsEvent.h"

#include <stdexcept>

#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/MathUtils.h"

namespace {

int IntegerOf(const JsonValue& value, AnalyticsEventParameter key) {
    // Null is let through because it stands for a parameter that is not set.
    if (!value.IsNull() && !value.IsInteger()) {
        throw std::invalid_argument("The analytics parameter " + EnumName(key) + " is not an integer");
    }
    return value.AsInt();
}

}  // namespace

AnalyticsEvent::AnalyticsEvent(const AnalyticsEvent& other, AnalyticsEventName newName)
    : eventName(newName), eventParams(other.eventParams) {}

void AnalyticsEvent::AddParam(AnalyticsEventParameter key, JsonValue value) {
    eventParams.Set(EnumName(key), std::move(value));
}

bool AnalyticsEvent::ContainsParam(AnalyticsEventParameter key) const {
    return eventParams.Has(EnumName(key));
}

JsonValue AnalyticsEvent::GetParam(AnalyticsEventParameter key) const {
    return eventParams[EnumName(key)];
}

void AnalyticsEvent::IncrementParam(AnalyticsEventParameter key, int add) {
    // With 3 stored and 2 added, the parameter becomes 5. The sum goes through SafeAddIntValue
    // instead of a plain addition.
    AddParam(key, Utils::MathUtils::SafeAddIntValue(IntegerOf(GetParam(key), key), add));
}

void AnalyticsEvent::CopyParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other) {
    // A parameter that the other event lacks is copied as null, even over a value set here.
    // CopyNullCheckedParamFrom keeps the present value in that case.
    AddParam(key, other.GetParam(key));
}

void AnalyticsEvent::CopyNullCheckedParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other) {
    if (JsonValue value = other.GetParam(key); !value.IsNull()) {
        AddParam(key, std::move(value));
    }
}

void AnalyticsEvent::IncrementParamFrom(AnalyticsEventParameter key, const AnalyticsEvent& other) {
    // Without a value in the other event nothing is written, so no parameter of 0 appears here.
    if (const JsonValue value = other.GetParam(key); !value.IsNull()) {
        IncrementParam(key, IntegerOf(value, key));
    }
}

JsonValue AnalyticsEvent::ConvertParams() const {
    return eventParams;
}

void AnalyticsEvent::Send() {
    const MainController* controller = MainController::Instance();
    // With no controller or no suite the event is dropped without an error and is not kept for
    // later.
    if (controller && controller->GetAnalyticsSuite()) {
        controller->GetAnalyticsSuite()->Send(*this);
    }
}
