/*
 * Tracks a world's renderers, masks, effects and groups, finds which sprites the camera sees and
 * fills the draw list in sorted order. Added or moved renderers wait in moved_ until OnVisibility
 * puts them in the grid and brings shown_ up to date; OnDraw sorts and draws from shown_, so a
 * frame's moves show only if OnVisibility ran first. Playing effects have a list of their own,
 * which OnAnimate advances. The lists hold plain pointers, so whatever is added must be removed
 * before it is destroyed.
 */
#include "engine/render/render_service.h"

#include <algorithm>

#include "engine/anim/animator_service.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
template <class T>
void Erase(std::vector<T*>& v, T& x) {
    std::erase(v, &x);
}
}  // namespace

std::uint64_t RenderService::Add(SpriteRenderer& r) {
    r.slot_ = renderers_.size();
    renderers_.push_back(&r);
    Moved(r);
    return NextSerial();
}

// Queues the renderer for the next PlaceMoved. visQueued_ keeps it in the queue once, however
// often it moves before then.
void RenderService::Moved(SpriteRenderer& r) {
    // A world that draws nothing places nothing; it places everything once it starts to draw.
    if (!world_.drawing()) {
        placeAll_ = true;
        return;
    }
    if (r.visQueued_) return;
    r.visQueued_ = true;
    moved_.push_back(&r);
}
std::uint64_t RenderService::Add(SpriteMask& m) {
    masks_.push_back(&m);
    return NextSerial();
}
std::uint64_t RenderService::Add(ParticleEffect& p) {
    particles_.push_back(&p);
    return NextSerial();
}
std::uint64_t RenderService::Add(SortingGroup& g) {
    groups_.push_back(&g);
    return NextSerial();
}
void RenderService::Remove(SortingGroup& g) {
    Erase(groups_, g);
}
void RenderService::Remove(Camera& c) {
    Erase(cameras_, c);
}
void RenderService::WakeOnSwitch(const SpriteRenderer& r, const RoutineHandle& routine) {
    // Handles of finished routines are swept out on each new watch, so they do not pile up for a
    // renderer that never switches.
    std::erase_if(switchWatchers_, [](const auto& w) { return !w.second.IsRunning(); });
    switchWatchers_.emplace_back(&r, routine);
}

void RenderService::WakeSwitchWatchers(const SpriteRenderer& r) {
    for (const auto& [renderer, routine] : switchWatchers_)
        if (renderer == &r) world_.WakeRoutine(routine);
}

void RenderService::ForgetSwitchWatchers(const SpriteRenderer& r) {
    std::erase_if(switchWatchers_, [&r](const auto& w) { return w.first == &r; });
}

void RenderService::Remove(SpriteRenderer& r) {
    // A hole, not an erase: a world going away removes thousands, and the order must stay.
    if (r.slot_ < renderers_.size() && renderers_[r.slot_] == &r) {
        renderers_[r.slot_] = nullptr;
        // Compacts once more than half the slots are holes: of 10 slots, the sixth removal does
        // it. Removing many thus costs a few sweeps, not one each.
        if (++holes_ * 2 > renderers_.size()) Compact();
    }
    grid_.Remove(r);
    if (r.visQueued_) Erase(moved_, r);
    if (r.visible_) Erase(shown_, r);
    r.visQueued_ = false;
}
void RenderService::Compact() {
    if (holes_ == 0) return;
    std::erase(renderers_, nullptr);
    for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->slot_ = i;
    holes_ = 0;
}

const std::vector<SpriteRenderer*>& RenderService::renderers() {
    Compact();
    return renderers_;
}

void RenderService::Remove(SpriteMask& m) {
    Erase(masks_, m);
}
void RenderService::Remove(ParticleEffect& p) {
    Erase(particles_, p);
    if (!p.listed_) return;
    p.listed_ = false;
    if (animating_) {
        // OnAnimate is walking playing_ by index up to a fixed count, so the entry is blanked. An
        // erase would shift the next effect into a place already passed and leave the count beyond
        // the end.
        std::replace(playing_.begin(), playing_.end(), &p, static_cast<ParticleEffect*>(nullptr));
        Erase(startedInPass_, p);
    } else {
        Erase(playing_, p);
    }
}

void RenderService::Started(ParticleEffect& p) {
    // Stop leaves an effect listed until the next animation pass sweeps it out, so a Stop followed
    // by Play finds the old entry still in place and must not add a second, which would advance
    // the clock twice a frame.
    if (p.listed_) return;
    p.listed_ = true;
    if (animating_)
        startedInPass_.push_back(&p);
    else
        List(p);
}

void RenderService::List(ParticleEffect& p) {
    // Keeps playing_ in serial order, whatever order the effects were started in. The search reads
    // the serial of the entries, so it must not run while playing_ holds blanked ones.
    const auto at = std::upper_bound(playing_.begin(), playing_.end(), p.serial(),
                                     [](std::uint64_t serial, const ParticleEffect* q) { return serial < q->serial(); });
    playing_.insert(at, &p);
}

void RenderService::SetSortingLayers(std::vector<std::string> backToFront) {
    layers_ = std::move(backToFront);
    // Makes the layer index cached in each renderer stale without visiting any; LayerOf looks it
    // up again when next asked.
    ++layersVersion_;
}

int RenderService::LayerOf(const SpriteRenderer& r) const {
    if (r.layersVersion_ != layersVersion_ || r.layerName_ != r.sortingLayerName) {
        r.layerName_ = r.sortingLayerName;
        r.layerIndex_ = SortingLayerIndex(r.sortingLayerName);
        r.layersVersion_ = layersVersion_;
    }
    return r.layerIndex_;
}

// An unknown name is warned about once and falls back to "Default", or to 0 if there is no such
// layer. With layers Ground, Default, Top, the name "Tpo" gives 1.
int RenderService::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(layers_.begin(), layers_.end(), name);
    if (it != layers_.end()) return static_cast<int>(it - layers_.begin());
    if (std::find(warnedLayers_.begin(), warnedLayers_.end(), name) == warnedLayers_.end()) {
        warnedLayers_.push_back(name);
        Log::Warning("Unknown sorting layer: " + name);
    }
    auto def = std::find(layers_.begin(), layers_.end(), std::string("Default"));
    return def == layers_.end() ? 0 : static_cast<int>(def - layers_.begin());
}

// Each item's keys are a run in the shared keys_ buffer: first what AppendGroupPath adds, then the
// item's own. The result and its keys stay valid only until the next call, which refills both
// buffers.
const std::vector<RenderService::Item>& RenderService::SortedItems(bool visibleOnly, bool withParticles) const {
    std::vector<Item>& items = items_;
    std::vector<SortKey>& keys = keys_;
    items.clear();
    keys.clear();
    auto add = [&](Entity& e, SortKey own, SpriteRenderer* r, ParticleEffect* p) {
        const auto first = static_cast<std::uint32_t>(keys.size());
        // Without any sorting group there is no block to look for above each sprite.
        if (!groups_.empty()) AppendGroupPath(e, *this, keys);
        keys.push_back(own);
        items.push_back({first, static_cast<std::uint32_t>(keys.size()) - first, r, p});
    };
    for (SpriteRenderer* r : visibleOnly ? shown_ : renderers_) {
        if (!r || (visibleOnly && !r->visible_) || !r->activeAndEnabledState() || !r->sprite) continue;
        add(r->entity(), {LayerOf(*r), r->sortingOrder, r->transform().position().z, r->serial()}, r, nullptr);
    }
    for (ParticleEffect* p : particles_) {
        if (!withParticles || !p->isActiveAndEnabled() || !p->isPlaying() || p->space != ParticleSpace::World) continue;
        add(p->entity(), {SortingLayerIndex(p->sortingLayerName), p->sortingOrder, p->transform().position().z, p->serial()},
            nullptr, p);
    }
    // Taken only now: keys may reallocate while items are added, which is why items hold offsets
    // and not pointers.
    const SortKey* base = keys.data();
    std::sort(items.begin(), items.end(), [base](const Item& a, const Item& b) {
        return DrawsBefore({base + a.first, a.count}, {base + b.first, b.count});
    });
    return items;
}

// Lists sprites outside the view too; only inactive ones and those without a sprite are left out.
std::vector<SpriteRenderer*> RenderService::DrawOrder() const {
    std::vector<SpriteRenderer*> out;
    for (const Item& it : SortedItems(false, false)) out.push_back(it.renderer);
    return out;
}

bool RenderService::MaskCovers(const std::string& layer, Vec2 p) const {
    return std::any_of(masks_.begin(), masks_.end(), [&](const SpriteMask* m) { return m->Affects(layer) && m->Covers(p); });
}

bool RenderService::ShowsAt(const SpriteRenderer& r, Vec2 p) const {
    if (!r.isActiveAndEnabled() || r.CoverageAt(p) <= 0) return false;
    switch (r.maskInteraction) {
        case SpriteMaskInteraction::None: return true;
        case SpriteMaskInteraction::VisibleInsideMask: return MaskCovers(r.sortingLayerName, p);
        case SpriteMaskInteraction::VisibleOutsideMask: return !MaskCovers(r.sortingLayerName, p);
    }
    return true;
}

void RenderService::OnAnimate(World& world) {
    if (playing_.empty()) return;
    const Time& t = world.time();
    // A finish may start, stop or destroy effects: those started wait for the next frame.
    animating_ = true;
    // The length cannot change during the loop, as starts go to startedInPass_ and removals only
    // blank their entry.
    const std::size_t count = playing_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ParticleEffect* p = playing_[i];
        if (p && p->isActiveAndEnabled()) p->Advance(p->unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    }
    animating_ = false;
    // An effect whose finish handler played it again is still playing and keeps its place. A
    // disabled one also stays, its clock standing still until it is enabled.
    std::erase_if(playing_, [](ParticleEffect* p) {
        if (!p) return true;
        if (p->isPlaying()) return false;
        p->listed_ = false;
        return true;
    });
    for (ParticleEffect* p : startedInPass_) List(*p);
    startedInPass_.clear();
}

void RenderService::PlaceMoved() {
    if (placeAll_) {
        placeAll_ = false;
        for (SpriteRenderer* r : renderers_)
            if (r) Moved(*r);
    }
    for (SpriteRenderer* r : moved_) {
        r->visQueued_ = false;
        // Off, it cannot be seen; switched on, it is queued again (OnEnable), so the moves it
        // makes till then need not reach it (the grid's order is never reported).
        if (!r->activeAndEnabledState()) continue;
        const Vec2 at = ViewPoint(r->transform().position());
        grid_.Place(*r, at);
        const Rect rect = r->placement().viewRect;
        // The grid files a renderer under a single point, so reach_ records how far any rect has
        // stretched from its point. A sprite at (5, 5) with a rect from (3, 5) to (6, 9) needs a
        // reach of 4. It never shrinks, so queries widened by it do not miss a placed sprite.
        reach_ = std::max({reach_, at.x - rect.x, rect.xMax() - at.x, at.y - rect.y, rect.yMax() - at.y});
    }
    moved_.clear();
}

std::optional<Rect> RenderService::ShownArea() const {
    const Camera* cam = world_.drawing() ? Camera::Main() : nullptr;
    if (!cam) return std::nullopt;
    const Rect view = cam->GroundRect();
    return Rect{view.x - reach_, view.y - reach_, view.width + 2 * reach_, view.height + 2 * reach_};
}

void RenderService::OnVisibility(World& world) {
    if (!world.drawing()) return;
    const Camera* cam = Camera::Main();
    const Rect view = cam ? cam->GroundRect() : Rect();
    if (auto* animators = world.FindService<AnimatorService>()) animators->PoseShown(ShownArea());
    PlaceMoved();
    // A renderer stamped with the current pass has been looked at already. When the counter wraps
    // to 0, old stamps could match a new pass, so all are cleared and counting restarts at 1.
    if (++pass_ == 0) {
        for (SpriteRenderer* r : renderers_)
            if (r) r->visPass_ = 0;
        pass_ = 1;
    }
    std::vector<SpriteRenderer*>& changed = changed_;
    changed.clear();
    auto look = [&](SpriteRenderer& r) {
        if (r.visPass_ == pass_) return;
        r.visPass_ = pass_;
        bool now = cam && r.activeAndEnabledState() && r.sprite && r.placement().viewRect.Overlaps(view);
        if (now == r.visible_) return;
        r.visible_ = now;
        changed.push_back(&r);
    };
    // Those shown before come first: one that moved far away or was switched off may not turn up
    // in the query, yet must be found hidden. Without a camera this alone hides everything.
    for (SpriteRenderer* r : shown_) look(*r);
    if (cam) grid_.Query(view, reach_, look);
    if (changed.empty()) return;
    std::erase_if(shown_, [](const SpriteRenderer* r) { return !r->visible_; });
    for (SpriteRenderer* r : changed)
        if (r->visible_) shown_.push_back(r);
    // The grid's order depends on where things lie; sorting by serial gives the handlers a steady
    // order.
    std::sort(changed.begin(), changed.end(),
              [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->serial() < b->serial(); });
    std::vector<std::pair<Ref<Entity>, bool>> changes;
    // Held as Refs with the outcome copied, since a handler may destroy an entity or component
    // whose turn is still to come.
    for (SpriteRenderer* r : changed) changes.emplace_back(Ref<Entity>(r->entity()), r->visible_);
    // Delivered after the pass, so that handlers may switch renderers without upsetting it.
    for (auto& [entity, visible] : changes) {
        if (!entity) continue;
        std::vector<Component*> comps = entity->GetComponents<Component>();
        std::vector<Ref<Component>> refs(comps.begin(), comps.end());
        for (auto& c : refs) {
            if (!c) continue;
            if (visible)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        }
    }
}

void RenderService::EmitMasks(const ScreenMapping& screen, DrawList& list) const {
    for (const SpriteMask* m : masks_) {
        if (!m->isActiveAndEnabled() || !m->sprite) continue;
        MaskCommand mc;
        mc.quad.texture = m->sprite->texture;
        mc.quad.source = m->sprite->rect;
        const SpritePlacement place = m->placement();
        mc.quad.dest = screen.ViewToScreen(place.viewRect);
        mc.quad.flipX = place.flipX;  // a mask mirrored by a negative scale
        mc.quad.flipY = place.flipY;
        mc.alphaCutoff = m->alphaCutoff;
        // Names become indices here, to be compared with the sortingLayer of the world commands.
        for (const std::string& layer : m->sortingLayers) mc.sortingLayers.push_back(SortingLayerIndex(layer));
        list.masks().push_back(std::move(mc));
    }
}

void RenderService::OnDraw(World& world) {
    DrawList& list = world.Service<DrawList>();
    // Cleared before the camera is looked for, so that without one nothing of the last frame stays
    // in the list.
    list.world().clear();
    list.masks().clear();
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const ScreenMapping screen = cam->Mapping();
    EmitMasks(screen, list);
    // Sprites are limited to those in view, but every active, playing world effect is drawn,
    // wherever it lies.
    for (const Item& it : SortedItems(true, true)) {
        if (it.particle) {
            Vec2 origin = screen.ViewToScreen(ViewPoint(it.particle->transform().position()));
            std::size_t first = list.world().size();
            it.particle->AppendQuads(list.world(), origin, cam->pixelsPerUnit());
            // AppendQuads sets no layer, so the commands it has just added, from first on, get the
            // effect's own.
            for (std::size_t i = first; i < list.world().size(); ++i) list.world()[i].sortingLayer = it.own(keys_).layer;
            continue;
        }
        const SpriteRenderer& r = *it.renderer;
        SpritePlacement place = r.placement();
        DrawCommand c;
        c.texture = r.sprite->texture;
        c.source = r.sprite->rect;
        c.dest = screen.ViewToScreen(place.viewRect);
        c.flipX = place.flipX;
        c.flipY = place.flipY;
        c.color = r.color;
        c.sortingLayer = it.own(keys_).layer;
        c.maskInteraction = r.maskInteraction;
        list.world().push_back(std::move(c));
    }
}

}  // namespace eng
