#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;

/// A message with one button. The texts are localised already.
class InfoAlert : public MenuElement {
public:
    void Show(std::string_view text, std::string_view buttonText);
    /// Counts the seconds down in place of the text's "{0}", then goes back and calls back. Closing it ends the count.
    void ShowWithTimeOut(std::string_view textFormat, std::string_view buttonText, float duration,
                         std::function<void()> onTimeOut);

    void DeclareFields(Fields& fields) override;

private:
    Task CountDown(std::string textFormat, float duration, std::function<void()> onTimeOut);

    Ref<Label> label;
    Ref<Label> buttonLabel;
    TaskHandle countdown;
};

namespace Menus {
inline constexpr Resident<InfoAlert> infoAlert{"InfoAlert"};
}
