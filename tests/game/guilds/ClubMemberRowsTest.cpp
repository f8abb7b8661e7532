/*
 * Checks the layout of the two member row templates in their most crowded state. Row() switches on
 * the optional parts, fills in a long name and lets the row be laid out; RectOf() then gives world
 * rectangles that the test compares for gaps and overlaps.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "tests/support/MenuFixture.h"

namespace {

/// The gap that a member's name keeps from the buttons beside it.
constexpr float kNameGap = 20;

class ClubMemberRows : public MenuFixture {
protected:
    /// A row of that template with everything that it can show switched on, and a long name in it.
    SceneObject& Row(const char* path) {
        SceneObject& row = *Instantiate(Template(path), ui.Object());
        // A part that the template lacks is skipped, so both templates can go through the same
        // code.
        for (const char* part : {"Help", "ShipHelp", "Edit", "Visit"}) {
            if (SceneObject* object = row.FindDescendant(part)) {
                object->SetActive(true);
            }
        }
        row.FindDescendant("Name")->Get<Label>()->SetText("Ingrid Pennywhistle");
        row.FindDescendant("Level")->FindDescendant("Label")->Get<Label>()->SetText("150");
        // The rectangles are valid after a run, which lays out the new texts and the parts just
        // switched on.
        Run();
        return row;
    }

    /// Of a text, what it prints.
    static Rect RectOf(const SceneObject& row, const char* part, const char* child = nullptr) {
        const SceneObject* found = row.FindDescendant(part);
        const SceneObject& object = child ? *found->FindDescendant(child) : *found;
        const Label* label = object.Get<Label>();
        // A label's printed rectangle is in its own space and may be smaller than its widget, so
        // it is carried into world space to be compared with the others.
        return label ? TransformRect(object.WorldMatrix(), label->PrintedRect()) : object.Get<Widget>()->WorldRect();
    }
};

}  // namespace

TEST_F(ClubMemberRows, ALongNameAndTheHelpAskedForKeepClearOfTheButtons) {
    for (const char* path : {"UI/Guild/MemberEntry", "UI/Guild/MyMemberEntry"}) {
        const SceneObject& row = Row(path);
        const Rect name = RectOf(row, "Name");
        for (const char* button : {"Visit", "Edit"}) {
            if (!row.FindDescendant(button)) {
                continue;
            }
            const Rect rect = RectOf(row, button);
            // With a gap of 20, a name that ends at x = 300 needs a button that begins at 320 or
            // further right.
            EXPECT_LE(name.Max().x + kNameGap, rect.x) << path << ": the name runs up to " << button;
            for (const char* help : {"Help", "ShipHelp"}) {
                EXPECT_FALSE(RectOf(row, help).Overlaps(rect)) << path << ": " << help << " lies under " << button;
            }
        }
        for (const char* help : {"Help", "ShipHelp"}) {
            EXPECT_FALSE(RectOf(row, help).Overlaps(RectOf(row, "Level", "Label"))) << path;
            EXPECT_FALSE(RectOf(row, help).Overlaps(RectOf(row, "Rank"))) << path;
            EXPECT_FALSE(RectOf(row, help).Overlaps(name)) << path;
        }
    }
}
