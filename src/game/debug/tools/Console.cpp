#include "game/debug/tools/Console.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/debug/DebugSwitch.h"

void Console::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("scrollView", scrollView);
}

void Console::OnCreated() {
    if (!DebugSwitch::IsOn()) {
        Destroy(Object());
        return;
    }
    RegisterInstance();
    // An empty log is nothing to look at: the box stays out of the town's way until its first line.
    Object()->SetActive(false);
}

void Console::Log(std::string_view message) {
    while (textBuffer.size() >= static_cast<std::size_t>(TEXT_BUFFER_SIZE)) {
        textBuffer.pop_front();
    }
    textBuffer.emplace_back(message);
    isChanged = true;
    Object()->SetActive(true);
}

void Console::LogWarning(std::string_view message) {
    Log(fmt::format("[FFFF00]{}[-]", message));
}

void Console::LogError(std::string_view message) {
    Log(fmt::format("[FF0000]{}[-]", message));
}

void Console::OnLateFrame() {
    if (!isChanged || !label) {
        return;
    }
    isChanged = false;
    // One allocation for the whole text: growing it line by line costs more than the rest of the frame.
    std::size_t length = textBuffer.size();
    for (const std::string& line : textBuffer) {
        length += line.size();
    }
    std::string text;
    text.reserve(length);
    for (const std::string& line : textBuffer) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    label->SetMarkedText(std::move(text));
    label->SetHeight(static_cast<float>(TEXT_LABEL_SPACING * static_cast<int>(textBuffer.size())));
    if (scrollView) {
        scrollView->KeepWithinBounds(true);
    }
}
