#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class SceneObject;

/// What the player did with a sheet.
struct PretendSheetAnswer {
    enum class Kind { Cancelled, Extra, Picked, Gone };

    Kind kind = Kind::Cancelled;
    /// The ids of the rows picked.
    std::vector<std::string> picked;
};

/// A plain sheet of the phone's own, over the whole game, as the stand-ins of outside services show them: a list of
/// rows, a cancel button and one more. It is no part of the game. A sheet that goes with its scene unanswered says so
/// with Gone, so that its owner may show it again.
class PretendSheet : public Component {
public:
    struct Options {
        std::string serviceTextId;
        std::string titleTextId;
        /// What a row's button says: the sheet's own word for taking that row.
        std::string pickTextId;
        /// The second button, if any: a new entry, or the confirmation of what was picked.
        std::optional<std::string> extraButtonTextId;
        /// The rows are ticked one by one, and the second button gives them all; otherwise a row answers at once.
        bool picksMany = false;
        /// What the list says when it has no row at all.
        std::string emptyTextId;
    };

    static PretendSheet* Show(const Options& options, std::function<void(const PretendSheetAnswer&)> onAnswer);

    /// A row with an id can be picked.
    void AddRow(const std::string& text, std::optional<std::string> id);
    /// The owner has given every row that it has: a list without any says why with the sheet's empty text.
    void RowsAreIn();
    /// Without an answer.
    void Close();

    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

    void Pick(const std::string& id);

protected:
    /// The back key cancels, as on a phone.
    void OnFrame() override;

private:
    void OnCancel();
    void OnExtra();
    void Answer(PretendSheetAnswer answer);
    /// A sheet that picks many sends only once one is picked.
    void RefreshExtraButton();

    Ref<Label> serviceLabel;
    Ref<Label> titleLabel;
    Ref<SceneObject> rows;
    Ref<SceneObject> extraButton;
    Ref<Label> extraLabel;
    Ref<Label> emptyLabel;
    Options options;
    std::vector<std::string> picked;
    std::function<void(const PretendSheetAnswer&)> onAnswer;
};

/// One line of a sheet; its button picks it.
class PretendSheetRow : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Ref<Label> label;
    Ref<SceneObject> pickButton;
    Ref<Label> pickLabel;
    std::optional<std::string> id;
    std::string text;

private:
    void OnPick();
};
