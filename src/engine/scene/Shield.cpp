#include "engine/scene/Shield.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

void ReportEscapedFailure(std::string_view activity, const SceneObject* object) {
    const std::string place = object ? " of " + object->Path() : "";
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Failure("{}{} failed: {}", activity, place, failure.what());
    } catch (...) {
        Log::Failure("{}{} failed", activity, place);
    }
}
