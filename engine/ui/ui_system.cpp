/*
 * Builds one list of elements in draw order from the registered root canvases, and uses it for
 * both drawing and hit-testing, so the two agree on what lies on top. A depth-first walk hands
 * alpha, pointer blocking and clip down by value and fills batches, which are then sorted and
 * joined. The list is rebuilt on each call of Collect, so a hit test costs a full walk.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_surface.h"

namespace eng {

namespace {

// Elements that are sorted as one block; their order inside it is the order of the walk.
struct Batch {
    int layer;  // 0 world space, 1 screen
    int order;
    std::vector<UIElement> elements;
};

// What an element takes from those above it. Copied for each child, so a change in one branch does
// not reach its siblings. The clip has meaning only while clipped is true.
struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

class Collector {
public:
    explicit Collector(std::vector<Batch>& batches) : batches_(batches) {}

    void Walk(const Entity& e, const UIParts& parts, const UIPlacement& at, Inherited in, std::size_t batch, bool catches,
              int layer) {
        // kNone marks the start of a root canvas, whose enabled state Collect has already checked.
        if (batch == kNone) {
            batch = NewBatch(layer, parts.canvas->sortOrder);
        } else if (parts.canvas) {
            if (!parts.canvas->enabled()) return;
            // The new batch keeps the root's layer, so a nested order cannot lift world-space
            // elements over the screen's. Later siblings go on in the old batch.
            if (parts.canvas->overrideSorting) batch = NewBatch(layer, parts.canvas->sortOrder);
        }
        for (int i = 0; i < parts.groupCount; ++i)
            if (const CanvasGroup* g = parts.groups[i]; g->enabled()) {
                // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group stops blocking,
                // nothing below it can turn that back on.
                in.alpha *= g->alpha;
                in.blocks = in.blocks && g->blocksRaycasts;
            }
        Rect screen = at.screenRect();
        // Skips just this entity's graphics; its children may reach outside its rect and are still
        // walked.
        if (!in.clipped || in.clip.Overlaps(screen)) {
            for (int i = 0; i < parts.graphicCount; ++i) {
                Graphic* g = parts.graphics[i];
                if (!g->enabled()) continue;
                Rect clip = in.clipped ? in.clip : Rect{};
                // Indexed afresh on each push, because a nested canvas can grow batches_ and move
                // its elements in memory.
                batches_[batch].elements.push_back(
                    {g, screen, at.frame.scale, in.alpha, clip, catches && in.blocks && g->raycastTarget});
            }
        }
        // Set after the entity's own graphics are added, so the mask clips its children and not
        // itself.
        if (parts.mask && parts.mask->enabled()) {
            in.clip = in.clipped ? IntersectRects(in.clip, screen) : screen;
            in.clipped = true;
        }
        for (const Transform* child : e.transform().children()) {
            const Entity& c = child->entity();
            if (!c.activeSelf()) continue;
            UIParts childParts = PartsOf(c);
            Walk(c, childParts, ChildPlacement(at, c, childParts.rect), in, batch, catches, layer);
        }
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

private:
    std::size_t NewBatch(int layer, int order) {
        batches_.push_back({layer, order, {}});
        return batches_.size() - 1;
    }
    std::vector<Batch>& batches_;
};

}  // namespace

void UISystem::Register(Canvas& canvas) {
    // Registering again moves the canvas to the end instead of listing it twice.
    Unregister(canvas);
    canvases_.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UISystem::RegisterSurface(UISurface& surface) {
    UnregisterSurface(surface);
    surfaces_.emplace_back(&surface);
}

void UISystem::UnregisterSurface(UISurface& surface) {
    std::erase_if(surfaces_, [&](const Ref<UISurface>& s) { return !s || s.get() == &surface; });
}

std::vector<UIElement> UISystem::Collect() const {
    std::vector<Batch> batches;
    Collector collector(batches);
    for (const Ref<Canvas>& ref : canvases_) {
        const Canvas* c = ref.get();
        // Nested canvases are reached by their root's walk and would be collected twice from here.
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        int layer = c->mode == CanvasMode::WorldSpace ? 0 : 1;
        collector.Walk(c->entity(), PartsOf(c->entity()), c->RootPlacement(), {}, Collector::kNone, c->receivesPointer(), layer);
    }
    // Must be stable: equal orders keep the order of registration and of the walk. The layer
    // decides first, so a world-space canvas of order 10 stays below a screen canvas of order 0.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    std::vector<UIElement> out;
    for (Batch& b : batches) out.insert(out.end(), b.elements.begin(), b.elements.end());
    return out;
}

Entity* UISystem::HitTest(Vec2 screen) const {
    std::vector<UIElement> elements = Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->catchesPointer || !it->screenRect.Contains(screen)) continue;
        // Collect gives unmasked elements an empty rect, so zero width is read as no clip.
        if (it->clip.width > 0 && !it->clip.Contains(screen)) continue;
        return &it->graphic->entity();
    }
    return nullptr;
}

UISurface* UISystem::surface() const {
    for (const Ref<UISurface>& s : surfaces_)
        if (s && s->isActiveAndEnabled()) return s.get();
    return nullptr;
}

void UISystem::OnDraw(World& world) {
    std::vector<DrawCommand>& overlay = world.Service<DrawList>().overlay();
    overlay.clear();
    // Zero alpha skips the drawing alone; HitTest does not look at alpha.
    for (const UIElement& e : Collect())
        if (e.alpha > 0) e.graphic->Draw(e, overlay);
}

}  // namespace eng
