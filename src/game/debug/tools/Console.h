#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "game/foundation/utils/SingletonBehaviour.h"

class Label;
class ScrollView;

/// The developer's log on screen: the last 200 lines, newest at the bottom, in a box that scrolls. The box shows from
/// the first line on.
class Console : public Utils::SingletonBehaviour<Console> {
public:
    static constexpr int TEXT_BUFFER_SIZE = 200;
    static constexpr int TEXT_LABEL_WIDTH = 400;
    static constexpr int TEXT_LABEL_HEIGHT = 20;
    static constexpr int TEXT_LABEL_SPACING = 22;

    void Log(std::string_view message);
    void LogWarning(std::string_view message);
    void LogError(std::string_view message);
    const std::deque<std::string>& TextBuffer() const { return textBuffer; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnLateFrame() override;

private:
    Ref<Label> label;
    Ref<ScrollView> scrollView;
    std::deque<std::string> textBuffer;
    bool isChanged = false;
};
