#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Asks for Android's run-time permissions. Elsewhere it does nothing and answers false.
namespace PermissionGranterAndroid {

inline constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

bool IsPermissionGranted(std::string_view permission);
bool ShouldShowRequestPermissionRationale(std::string_view permission);
/// Both are answered through the events of PermissionGranterAndroidManager.
void GrantPermission(std::string_view permission, std::string_view title, std::string_view message);
void ShowFinalAlert(std::string_view title, std::string_view message);
bool IsShowingFinalAlert();

}  // namespace PermissionGranterAndroid

/// Takes the permission plugin's answers, on an object of its own that is made on first use.
class PermissionGranterAndroidManager : public Component {
public:
    /// Whether it was granted, and whether the request was cancelled.
    static Event<bool, bool>& PermissionResultEvent();
    static Event<>& FinalAlertDismissEvent();

    void DeclareFields(Fields& fields) override;

private:
    void OnPermissionResult(const std::string& text);
    void OnFinalAlertDismiss(const std::string& text);
};
