/*
 * Puts a small interface together from XML and plays a pointer over it, frame by frame. Build
 * instantiates the XML under the root and runs a frame; Find, Get and Spy look inside that
 * instance, so Build has to come before them. Tap and Drag turn interface units into pixels,
 * inject the input and step the frame loop, after which a spy's Take tells what was heard.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"

/// Notes the pointer messages that its object gets.
class PointerSpy : public Component {
public:
    void DeclareFields(Fields& fields) override {
        fields.Operation("OnPress", &PointerSpy::OnPress);
        fields.Operation("OnClick", &PointerSpy::OnClick);
        fields.Operation("OnDragStart", &PointerSpy::OnDragStart);
        fields.Operation("OnDragEnd", &PointerSpy::OnDragEnd);
    }

    // Empties the record as it returns it, so each expectation covers just the messages since the
    // last one.
    std::string Take() { return std::exchange(heard, ""); }

    // Runs inside the message, after it is noted, so a test can change the pointer's state there.
    std::function<void()> whenDragStarts;

private:
    void OnPress(bool down) { heard += down ? "down " : "up "; }
    void OnClick() { heard += "click "; }
    void OnDragEnd() { heard += "end "; }
    void OnDragStart() {
        heard += "drag ";
        if (whenDragStarts) {
            whenDragStarts();
        }
    }

    std::string heard;
};

/// An interface built from a few lines of XML. Points are in interface units.
class InterfaceFixture : public testing::Test {
protected:
    // Leaves the previous instance alive: a test that builds twice must destroy the old one
    // itself.
    SceneObject& Build(const std::string& objects) {
        Templates::Define("Test/Interface", "<object name='Test'><Panel/>" + objects + "</object>");
        top = Instantiate("Test/Interface", root.Object());
        Run();
        return *top;
    }

    SceneObject& Find(std::string_view name) const { return *top->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        return *Find(name).GetInChildren<T>(Inactive::Include);
    }
    PointerSpy& Spy(std::string_view name) const { return *Find(name).GetOrAdd<PointerSpy>(); }
    Vec2 Pixels(Vec2 point) const { return root.WorldToScreen(Vec3(point, 0)); }

    static void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            FrameLoop::Step();
        }
    }

    void Tap(Vec2 point) const {
        Input::InjectPress(Pixels(point));
        Run();
        Input::InjectRelease(Pixels(point));
        Run();
    }

    // The tenth move lands on the end itself: from 0 to 40 the pointer goes 4 units a frame. The
    // release then has its own frame.
    void Drag(Vec2 from, Vec2 to) const {
        constexpr int kSteps = 10;
        Input::InjectPress(Pixels(from));
        for (int step = 1; step <= kSteps; ++step) {
            Input::InjectMove(Pixels(Lerp(from, to, static_cast<float>(step) / kSteps)));
            Run();
        }
        Input::InjectRelease(Pixels(to));
        Run();
    }

    InterfaceRoot& root = InterfaceRoot::Create();
    Ref<SceneObject> top;
};
