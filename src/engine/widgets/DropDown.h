#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"
#include "engine/templates/Template.h"

#include <string>
#include <vector>

class Label;

/// The pop-up list: shows one of several texts, and on a tap all of them to choose from.
class DropDown : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> values) { options = std::move(values); }
    void AddOption(std::string option) { options.push_back(std::move(option)); }
    const std::string& Value() const { return value; }
    /// Raises the change event when it differs.
    void SetValue(std::string option);

    bool IsOpen() const;
    void Open();
    void Close();

    Event<> ChangedEvent;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Choose(const std::string& option);

    std::vector<std::string> options;
    std::string value;
    Ref<Label> label;
    OperationCall onChange;
    /// A screen-filling button with a scrolling grid in a widget "List", and one button of that grid.
    Template listTemplate;
    Template optionTemplate;
    Ref<SceneObject> popup;
};
