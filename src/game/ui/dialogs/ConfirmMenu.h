#pragma once

#include <functional>
#include <string_view>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;

/// Asks yes or no. It hides itself before it calls back. The texts are localised already.
class ConfirmMenu : public MenuElement {
public:
    using Answer = std::function<void(bool confirmed)>;

    /// Each leaves the texts that it is not given as its template has them.
    void Show(Answer answer);
    void Show(std::string_view text, Answer answer);
    void Show(std::string_view title, std::string_view text, std::string_view confirmText, Answer answer);

    virtual void Confirm() { Finish(true); }
    virtual void Cancel() { Finish(false); }

    void DeclareFields(Fields& fields) override;

protected:
    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> confirmLabel;

private:
    void Finish(bool confirmed);

    Answer onFinished;
    std::string defaultTitleId;
    std::string defaultConfirmId;
};

/// The yes of the ConfirmMenu around it.
class ConfirmButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

/// The no of the ConfirmMenu around it.
class ConfirmCancelButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

namespace Menus {
inline constexpr Resident<ConfirmMenu> confirmMenu{"ConfirmMenu"};
}
