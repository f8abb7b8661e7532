/*
 * Plays menus inside a test by stepping frames by hand and injecting input. Taps, keys and checks
 * go through the live scene, and time passes there just when Run is called. Build and BuildMenu
 * define a template first and then create it through the UI controller.
 */
#include "tests/support/MenuFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"

namespace {

constexpr float kFrame = 0.02f;
constexpr float kFadeInSeconds = 0.3f;

}  // namespace

MenuFixture::MenuFixture() : ui(*Instantiate<UIController>("UI/MainInterface")) {}

void MenuFixture::Run(float seconds) {
    // Rounds to whole frames but runs at least one: 0.3 seconds is 15 frames, and 0 seconds is
    // still 1.
    for (int frames = std::max(1, RoundToInt(seconds / kFrame)); frames > 0; --frames) {
        FrameLoop::Step(kFrame);
    }
}

void MenuFixture::Tap(std::string_view nameOrPath) {
    SCOPED_TRACE(nameOrPath);
    Tap(Scenes::Find(nameOrPath));
}

void MenuFixture::Tap(const SceneObject* object) {
    ASSERT_TRUE(object) << "there is nothing to tap";
    // Frames run before the object is used again, so it is held by a Ref rather than by the bare
    // pointer.
    const Ref<const SceneObject> target = object;
    Run(kFadeInSeconds);
    const std::optional<Vec2> point = Pointers::TapPoint(*target);
    ASSERT_TRUE(point) << target->Path() << " is out of reach";
    Input::InjectPress(*point);
    // Press and release each get frames of their own, so that the game sees them one after the
    // other.
    Run();
    Input::InjectRelease(*point);
    Run();
}

void MenuFixture::PressBack() {
    Run();
    Input::InjectKey(Key::Escape);
    Run();
}

bool MenuFixture::IsShown(std::string_view nameOrPath) {
    const SceneObject* object = Scenes::Find(nameOrPath);
    return object && object->IsActiveInScene();
}

std::string MenuFixture::TextOf(std::string_view nameOrPath) {
    const SceneObject* object = Scenes::Find(nameOrPath);
    const Label* label = object ? object->GetInChildren<Label>() : nullptr;
    // Tells a missing object or label from a label that is empty.
    return label ? label->VisibleText() : "(not shown)";
}

std::string MenuFixture::TopMenu() const {
    return ui.GetActiveMenu() ? ui.GetActiveMenu()->Object()->Name() : "";
}

SceneObject& MenuFixture::Build(const std::string& contents) {
    // The contents are pasted in as markup, so they must be well-formed elements.
    Templates::Define("Test/Built", "<object name='Built'><Panel depth='20'/>" + contents + "</object>");
    return *ui.CreateUI("Test/Built");
}

MenuBase& MenuFixture::BuildMenu(const std::string& name, const std::string& contents) {
    Templates::Define("Test/" + name, "<object name='" + name + "' from='UI/Kit/Menu'>" + contents + "</object>");
    return *ui.CreateMenu("Test/" + name);
}
