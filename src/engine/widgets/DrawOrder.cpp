#include "engine/widgets/DrawOrder.h"

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

/// The places that are left after a sheet for the meshes shown in it.
constexpr int kQueuesForMeshes = 3;

/// The last walk, and what it saw. Fades, clips, squashes and anchors move in every frame without the tree changing, so
/// a walk is good only until the next frame's layout.
struct LastWalk {
    LastWalk() {
        FrameLoop::Add(FrameStage::Layout, [] { ++PerRun<LastWalk>().layouts; });
    }

    bool IsCurrent() const {
        return order && walkedAt == layouts && treeRevision == SceneObject::TreeRevision() &&
               componentRevision == Lifecycle::Instance().ComponentRevision();
    }

    std::shared_ptr<const DrawOrder> Walk() {
        order = std::make_shared<const DrawOrder>();
        // Taken after the walk, which may itself move what it lays out.
        walkedAt = layouts;
        treeRevision = SceneObject::TreeRevision();
        componentRevision = Lifecycle::Instance().ComponentRevision();
        return order;
    }

    std::shared_ptr<const DrawOrder> order;
    std::uint64_t layouts = 0;
    std::uint64_t walkedAt = 0;
    std::uint64_t treeRevision = 0;
    std::uint64_t componentRevision = 0;
};

/// What a class of component is of the parts that matter here, found by casting its first instance: a cast that fails
/// compares the names of the classes on its way, letter by letter, and the walk passes every component of the
/// interface in every frame.
struct Roles {
    bool isWidget = false;
    bool isCollider = false;
    bool isButton = false;
    bool isPanel = false;
    bool isScrollView = false;
    bool isPicture = false;
};

struct KnownRoles {
    std::unordered_map<const ComponentClass*, Roles> ofClass;
};

const Roles& RolesOf(Component& component) {
    auto [known, isNew] = PerRun<KnownRoles>().ofClass.try_emplace(&component.Class());
    if (isNew) {
        known->second = {
            .isWidget = As<Widget>(&component) != nullptr,
            .isCollider = As<BoxCollider>(&component) != nullptr,
            .isButton = As<Button>(&component) != nullptr,
            .isPanel = As<Panel>(&component) != nullptr,
            .isScrollView = As<ScrollView>(&component) != nullptr,
            .isPicture = As<Picture>(&component) != nullptr,
        };
    }
    return known->second;
}

/// The enabled components of one object that matter here, found in one pass.
struct Parts {
    explicit Parts(const SceneObject& object) {
        for (Component* component : object.ComponentList()) {
            if (!component->IsEnabled()) {
                continue;
            }
            const Roles& roles = RolesOf(*component);
            if (!Take(component, roles.isWidget, widget) && !Take(component, roles.isCollider, collider) &&
                !Take(component, roles.isButton, button) && !Take(component, roles.isPanel, panel)) {
                Take(component, roles.isScrollView, scrollView);
            }
        }
    }

    template <class T>
    static bool Take(Component* component, bool isOne, T*& slot) {
        if (slot || !isOne) {
            return false;
        }
        slot = As<T>(component);
        return true;
    }

    Widget* widget = nullptr;
    BoxCollider* collider = nullptr;
    Button* button = nullptr;
    Panel* panel = nullptr;
    ScrollView* scrollView = nullptr;
};

void EnterButton(const Button& button, DrawOrder::Entry& entry) {
    const float scale = button.DrawnScale();
    if (scale != 1) {
        const Vec2 middle = entry.widget ? entry.widget->WorldRect().Center() : Vec2(entry.object->Position());
        entry.squashShift += middle * (1 - scale) * entry.squash;
        entry.squash *= scale;
    }
    entry.waiting |= !button.IsInteractable();
}

}  // namespace

DrawOrder::DrawOrder() {
    for (InterfaceRoot* root : InterfaceRoot::All()) {
        Entry top;
        top.root = root;
        top.sheet = sheets.size();
        sheets.emplace_back();
        Visit(*root->Object(), top);
    }
    Sort();
    CountDrawCalls();
    AssignRenderQueues();
}

std::shared_ptr<const DrawOrder> DrawOrder::Current() {
    LastWalk& last = PerRun<LastWalk>();
    return last.IsCurrent() ? last.order : last.Walk();
}

void DrawOrder::Invalidate() {
    PerRun<LastWalk>().order.reset();
}

void DrawOrder::Visit(SceneObject& object, Entry entry) {
    const Parts parts(object);
    entry.object = &object;
    entry.widget = parts.widget;
    entry.collider = parts.collider;
    entry.scrollView = parts.panel ? parts.scrollView : nullptr;
    if (parts.widget) {
        parts.widget->Arrange();
    }
    if (parts.panel) {
        EnterPanel(*parts.panel, entry);
    }
    if (parts.widget) {
        entry.depth += parts.widget->Depth();
        entry.alpha *= parts.widget->Alpha();
        entry.greyed |= parts.widget->IsGreyed();
    }
    if (parts.button) {
        EnterButton(*parts.button, entry);
    }
    if (entry.widget || entry.collider || entry.scrollView) {
        entries.push_back(entry);
    }

    for (SceneObject* child : object.ChildList()) {
        if (child->IsActiveSelf()) {
            Visit(*child, entry);
        }
    }

    if (entry.scrollView && entry.scrollView->showsBar) {
        entry.isScrollBar = true;
        entry.widget = nullptr;
        entry.collider = nullptr;
        entries.push_back(entry);
    }
}

void DrawOrder::EnterPanel(Panel& panel, Entry& entry) {
    const int outerDepth = sheets[entry.sheet].depth;
    const int depth = entry.panel ? std::max(panel.depth, outerDepth + panel.lift) : panel.depth;
    const bool isOutermost = !entry.panel || entry.panel->Object() == entry.root->Object();
    if (depth != outerDepth || isOutermost || panel.fixedQueue) {
        entry.sheet = sheets.size();
        entry.depth = 0;
        sheets.push_back({depth, {}});
    }
    sheets[entry.sheet].panels.push_back(&panel);

    if (panel.escapesClip) {
        entry.clip.reset();
    }
    if (panel.clips) {
        entry.clip = entry.clip ? entry.clip->Intersection(panel.WorldViewRect()) : panel.WorldViewRect();
    }
    entry.panel = &panel;
    entry.alpha *= panel.alpha;
    entry.panelAlpha *= panel.alpha;
    panel.drawCalls = 0;
}

void DrawOrder::Sort() {
    sheetsBackToFront.resize(sheets.size());
    std::iota(sheetsBackToFront.begin(), sheetsBackToFront.end(), 0);
    std::ranges::stable_sort(sheetsBackToFront, {}, [&](std::size_t sheet) { return sheets[sheet].depth; });

    // By sheet, back to front, each in the order of the walk; then by depth within a sheet, which is mostly in order.
    std::vector<std::size_t> firstOfSheet(sheets.size(), 0);
    for (const Entry& entry : entries) {
        ++firstOfSheet[entry.sheet];
    }
    std::vector<std::size_t> sheetEnds;
    std::size_t next = 0;
    for (const std::size_t sheet : sheetsBackToFront) {
        next += std::exchange(firstOfSheet[sheet], next);
        sheetEnds.push_back(next);
    }
    std::vector<Entry> sorted(entries.size());
    for (Entry& entry : entries) {
        sorted[firstOfSheet[entry.sheet]++] = std::move(entry);
    }
    entries = std::move(sorted);
    std::size_t start = 0;
    for (const std::size_t end : sheetEnds) {
        const auto sheet = std::ranges::subrange(entries.begin() + static_cast<std::ptrdiff_t>(start),
                                                 entries.begin() + static_cast<std::ptrdiff_t>(end));
        if (!std::ranges::is_sorted(sheet, {}, &Entry::depth)) {
            std::ranges::stable_sort(sheet, {}, &Entry::depth);
        }
        start = end;
    }
}

void DrawOrder::CountDrawCalls() {
    const Panel* lastPanel = nullptr;
    const Texture* lastTexture = nullptr;
    for (const Entry& entry : entries) {
        if (!entry.widget || !entry.panel) {
            continue;
        }
        const Picture* picture = RolesOf(*entry.widget).isPicture ? As<Picture>(entry.widget) : nullptr;
        const Texture* texture = picture ? picture->GetTexture() : nullptr;
        if (entry.panel != lastPanel || texture != lastTexture) {
            ++entry.panel->drawCalls;
        }
        lastPanel = entry.panel;
        lastTexture = texture;
    }
}

void DrawOrder::AssignRenderQueues() {
    std::vector<int> queues(sheets.size(), Panel::kFirstRenderQueue);
    int next = Panel::kFirstRenderQueue;
    for (const std::size_t index : sheetsBackToFront) {
        const std::vector<Panel*>& members = sheets[index].panels;
        // A fixed queue can only move a sheet forward: depth decides what covers what.
        next = members.empty() ? next : std::max(next, members.front()->fixedQueue.value_or(next));
        queues[index] = next;
        int drawCalls = 0;
        for (Panel* panel : members) {
            panel->queue = next;
            drawCalls = std::max(drawCalls, panel->drawCalls);
            panels.push_back(panel);
        }
        next += drawCalls > 0 ? std::max(drawCalls, kQueuesForMeshes) : 0;
    }
    for (Entry& entry : entries) {
        entry.renderQueue = queues[entry.sheet];
    }
}
