#pragma once
// Sprites, sprite masks and world particle effects of one world.
//
// Draw order, back to front: by sorting layer (the order given to SetSortingLayers), then by
// sorting order, then by place on the map - the one farther up the map (larger world z) first,
// so that what stands in front covers what stands behind - and last by creation order. Sprites
// under an enabled SortingGroup sort as one block at the group's layer, order and z (the group
// entity's z), and by their own keys inside the block.
//
// Phases: particle clocks in OnAnimate (only the effects playing, in creation order; one started
// during the pass runs from the next frame); in a world that draws (one with a DrawList, headless
// too, with the virtual screen size) OnVisibility marks each renderer seen or not by the main
// camera and sends OnBecameVisible / OnBecameInvisible to every component of its entity on a
// change, in creation order, and OnDraw fills DrawList::world() and DrawList::masks() with what
// the main camera sees. A world nobody sees keeps no visibility: what is seen is only for the
// eyes, so the game plays the same without it.
//
// Visibility looks only at the renderers seen last time and those standing near the view (a
// grid of where they stand, kept as transforms change), so a still map costs what is in view.
// A renderer far out of view that swaps to a sprite larger than any placed before is seen once
// it moves or comes near the view. Before it judges, the animators write the poses they left
// unwritten while unseen where the view now reaches (AnimatorService::PoseShown), so nothing is
// judged or drawn in a stale pose.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_order.h"
#include "engine/render/visibility_grid.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_service.h"

namespace eng {

class World;
class Camera;
class SpriteRenderer;
class SpriteMask;
class SortingGroup;
class ParticleEffect;

class RenderService : public WorldService {
public:
    explicit RenderService(World& world) : world_(world) {}

    // Back to front. "Default" is the only layer until set; an unknown name sorts as "Default"
    // (or as the first layer when there is none), with one warning per name.
    void SetSortingLayers(std::vector<std::string> backToFront);
    const std::vector<std::string>& sortingLayers() const { return layers_; }
    int SortingLayerIndex(const std::string& name) const;

    // The active renderers with a sprite, in draw order (visible or not).
    std::vector<SpriteRenderer*> DrawOrder() const;
    // The renderer shows at a view-plane point: its sprite covers it and the masks let it through.
    bool ShowsAt(const SpriteRenderer& r, Vec2 viewPoint) const;
    // Some active mask acting on this sorting layer covers the point.
    bool MaskCovers(const std::string& sortingLayer, Vec2 viewPoint) const;

    // Where the main camera may show a sprite now: its view on the view plane grown by the farthest
    // any placed sprite reaches from its point. None in a world that draws nothing or has no main
    // camera, where nothing can be seen.
    std::optional<Rect> ShownArea() const;

    // Every registered renderer, in creation order.
    const std::vector<SpriteRenderer*>& renderers();
    const std::vector<SpriteMask*>& masks() const { return masks_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void OnAnimate(World&) override;
    void OnVisibility(World&) override;
    void OnDraw(World&) override;

    // The components register themselves on creation and leave on destruction.
    std::uint64_t Add(SpriteRenderer& r);
    std::uint64_t Add(SpriteMask& m);
    std::uint64_t Add(ParticleEffect& p);
    std::uint64_t Add(SortingGroup& g);
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(SpriteRenderer& r);
    void Remove(SpriteMask& m);
    void Remove(ParticleEffect& p);
    void Remove(SortingGroup& g);
    void Remove(Camera& c);
    void Moved(SpriteRenderer& r);  // its transform changed
    void Started(ParticleEffect& p);  // it plays: its clock runs in OnAnimate till it stops
    // The routines SpriteRenderer::WakeOnSwitch keeps: woken at the renderer's switches, let go
    // once ended or when it goes (a few: wild beasts in their idle).
    void WakeOnSwitch(const SpriteRenderer& r, const RoutineHandle& routine);
    void WakeSwitchWatchers(const SpriteRenderer& r);
    void ForgetSwitchWatchers(const SpriteRenderer& r);
    std::uint64_t NextSerial() { return ++serial_; }

private:
    struct Item {
        std::uint32_t first = 0;  // its sort path in keys_: its groups' keys, then its own
        std::uint32_t count = 0;
        SpriteRenderer* renderer = nullptr;
        ParticleEffect* particle = nullptr;
        const SortKey& own(const std::vector<SortKey>& keys) const { return keys[first + count - 1]; }
    };
    // Active renderers with a sprite (only the visible ones if asked), and world particles if
    // asked, sorted; kept in scratch lists until the next call.
    const std::vector<Item>& SortedItems(bool visibleOnly, bool particles) const;
    int LayerOf(const SpriteRenderer& r) const;  // its layer index, kept while its name and the layers stay
    void EmitMasks(const struct ScreenMapping& screen, class DrawList& list) const;

    World& world_;
    std::vector<std::string> layers_{"Default"};
    std::uint32_t layersVersion_ = 1;
    mutable std::vector<Item> items_;
    mutable std::vector<SortKey> keys_;
    void Compact();
    std::vector<SpriteRenderer*> renderers_;  // creation order, with holes where some left; not owned
    std::size_t holes_ = 0;
    std::vector<SpriteMask*> masks_;
    std::vector<ParticleEffect*> particles_;
    // The effects started and not yet seen stopped, in creation order (null where one left during
    // the pass), and those started during the pass.
    std::vector<ParticleEffect*> playing_;
    std::vector<ParticleEffect*> startedInPass_;
    bool animating_ = false;
    void List(ParticleEffect& p);
    std::vector<SortingGroup*> groups_;
    std::vector<Camera*> cameras_;
    std::vector<std::pair<const SpriteRenderer*, RoutineHandle>> switchWatchers_;
    std::uint64_t serial_ = 0;
    mutable std::vector<std::string> warnedLayers_;
    // Visibility.
    void PlaceMoved();
    VisibilityGrid grid_;
    std::vector<SpriteRenderer*> moved_;    // to place in the grid again
    bool placeAll_ = false;                 // moved while nothing was drawn: place every one
    std::vector<SpriteRenderer*> shown_;    // visible at the last pass
    std::vector<SpriteRenderer*> changed_;  // scratch of the pass
    float reach_ = 0;                       // the farthest any placed sprite reaches from its view point
    std::uint32_t pass_ = 0;
};

}  // namespace eng
