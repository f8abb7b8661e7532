#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class BoxCollider;
class InterfaceRoot;
class Panel;
class SceneObject;
class ScrollView;
class Widget;

/// The active interface from back to front, as the last picture showed it. It is walked when first asked for after each
/// frame's animations, and again only when something has been added, removed, moved in the order, shown or hidden
/// since, or a component enabled or disabled: the picture and every hit test until then share that walk. A hold on one
/// stays good until the frame ends, even when the interface is walked anew meanwhile.
class DrawOrder {
public:
    /// An object that is drawn or takes presses, with all that it inherits from above.
    struct Entry {
        SceneObject* object = nullptr;
        Widget* widget = nullptr;
        BoxCollider* collider = nullptr;
        ScrollView* scrollView = nullptr;
        /// A scroll view has a second entry, for the bar over its content.
        bool isScrollBar = false;

        InterfaceRoot* root = nullptr;
        Panel* panel = nullptr;
        std::size_t sheet = 0;
        int depth = 0;
        int renderQueue = 0;
        std::optional<Rect> clip;
        float alpha = 1;
        float panelAlpha = 1;
        bool greyed = false;
        /// In a button that cannot be pressed now.
        bool waiting = false;
        /// The squash of the buttons it is in: a world point is drawn at `point * squash + squashShift`.
        float squash = 1;
        Vec2 squashShift;
    };

    /// Walks the interface, which also brings anchors and the panels' render queues up to date.
    DrawOrder();
    DrawOrder(const DrawOrder&) = delete;
    DrawOrder& operator=(const DrawOrder&) = delete;

    /// The walk of this frame, made now if there is none yet or the interface has changed since.
    static std::shared_ptr<const DrawOrder> Current();
    /// For a change that the tree does not see: a depth, a fade from or to nothing, a clip.
    static void Invalidate();

    const std::vector<Entry>& Entries() const { return entries; }
    const std::vector<Panel*>& Panels() const { return panels; }

private:
    /// A panel together with those in it that are not deeper.
    struct Sheet {
        int depth = 0;
        std::vector<Panel*> panels;
    };
    /// One object of the interface that the walk passes, with the parts of it that matter here.
    struct Stop;
    /// The stops of the interface as they stand.
    struct Outline;
    /// What one walk works in.
    struct Room;

    /// Walks anew into the room of an earlier walk: nothing that walk held is kept but its capacity.
    void Walk();
    void Walk(Outline& outline, Room& room);
    static void Collect(SceneObject& object, const Widget* around, std::size_t depth, Outline& outline);
    void Enter(const Stop& stop, Entry& entry);
    void EnterPanel(Panel& panel, Entry& entry);
    std::size_t AddSheet(int depth);
    void Sort(std::vector<Entry>& walked, Room& room);
    void CountDrawCalls();
    void AssignRenderQueues(Room& room);

    std::vector<Entry> entries;
    /// The first `sheetCount` are this walk's; those after them are kept for their capacity.
    std::vector<Sheet> sheets;
    std::size_t sheetCount = 0;
    std::vector<std::size_t> sheetsBackToFront;
    std::vector<Panel*> panels;
};
