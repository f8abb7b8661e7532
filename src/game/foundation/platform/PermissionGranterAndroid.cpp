/*
 * Passes permission requests on to AndroidSystem and turns the text replies into events. The
 * requests go out through the free functions, while the replies arrive at a scene object whose
 * component fires the events. That object is made when one of the events is first asked for, so a
 * caller should subscribe before it sends a request.
 */
#include "game/foundation/platform/PermissionGranterAndroid.h"

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Fields.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"

namespace PermissionGranterAndroid {

bool IsPermissionGranted(std::string_view permission) {
    return Device::IsAndroid() && AndroidSystem::Current().IsPermissionGranted(permission);
}

bool ShouldShowRequestPermissionRationale(std::string_view permission) {
    return Device::IsAndroid() && AndroidSystem::Current().ShouldShowRequestPermissionRationale(permission);
}

void GrantPermission(std::string_view permission, std::string_view title, std::string_view message) {
    if (Device::IsAndroid()) {
        AndroidSystem::Current().GrantPermission(permission, title, message);
    }
}

void ShowFinalAlert(std::string_view title, std::string_view message) {
    if (Device::IsAndroid()) {
        AndroidSystem::Current().ShowFinalAlert(title, message);
    }
}

bool IsShowingFinalAlert() {
    return Device::IsAndroid() && AndroidSystem::Current().IsShowingFinalAlert();
}

}  // namespace PermissionGranterAndroid

namespace {

// The events sit beside the receiver, not in its component, so subscribers stay when a new
// receiver has to be made.
struct PermissionAnswers {
    Ref<SceneObject> receiver;
    Event<bool, bool> permissionResult;
    Event<> finalAlertDismiss;
};

PermissionAnswers& Answers() {
    PermissionAnswers& answers = PerRun<PermissionAnswers>();
    // While the game quits no new object is made, yet the events are still returned, so a
    // component can unsubscribe as it is destroyed.
    if (!answers.receiver && !FrameLoop::IsQuitting()) {
        answers.receiver = SceneObject::Create(AndroidSystem::kPermissionReceiver);
        answers.receiver->Add<PermissionGranterAndroidManager>();
        // An answer may come after a scene change and must still find its receiver.
        Scenes::KeepAcrossScenes(answers.receiver);
    }
    return answers;
}

}  // namespace

Event<bool, bool>& PermissionGranterAndroidManager::PermissionResultEvent() {
    return Answers().permissionResult;
}

Event<>& PermissionGranterAndroidManager::FinalAlertDismissEvent() {
    return Answers().finalAlertDismiss;
}

void PermissionGranterAndroidManager::DeclareFields(Fields& fields) {
    fields.Operation("OnPermissionResult", &PermissionGranterAndroidManager::OnPermissionResult);
    fields.Operation("OnFinalAlertDismiss", &PermissionGranterAndroidManager::OnFinalAlertDismiss);
}

// Empty text means cancelled and fires (false, true). Text that cannot be read as a bool fires
// (false, false), the same as a refusal, and so does a lone space, because only the parsing trims.
void PermissionGranterAndroidManager::OnPermissionResult(const std::string& text) {
    PermissionResultEvent().Fire(ParseBool(Trim(text)).value_or(false), text.empty());
}

void PermissionGranterAndroidManager::OnFinalAlertDismiss(const std::string&) {
    FinalAlertDismissEvent().Fire();
}
