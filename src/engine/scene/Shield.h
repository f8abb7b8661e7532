#pragma once

#include <string_view>

class SceneObject;

/// Logs the exception being handled as a failure of `activity`, naming the object's path when there is one.
void ReportEscapedFailure(std::string_view activity, const SceneObject* object);

/// Runs a callback so that a failure ends that callback and not the game.
template <class Callback>
void Shielded(std::string_view activity, const SceneObject* object, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportEscapedFailure(activity, object);
    }
}
