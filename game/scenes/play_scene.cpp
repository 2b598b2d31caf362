/*
 * Builds the whole play scene in one pass: shared services first, then the camera with the tap
 * surface and audio that depend on it, the HUD, the game world and its systems, and the play-scene
 * controller at the end. The order of the calls matters twice over. Later builders take references
 * to what earlier ones made, such as the camera and the canvas, and components hear shared signals
 * in the order of their creation. Settings, save and debug options come from the session.
 */
#include "game/scenes/play_scene.h"


#include "engine/input/touch_camera.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_surface.h"
#include "game/analytics/build_analytics.h"
#include "game/exploration/build_exploration.h"
#include "game/debug/autoplay_player.h"
#include "game/debug/debugger_panel.h"
#include "game/foundation/ads.h"
#include "game/foundation/iap_store.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_world.h"
#include "game/foundation/play_time_tracker.h"
#include "game/foundation/timed_events_manager.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/museum_visit_state.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save_backup.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/audio_follow_camera.h"
#include "game/presentation/audio_init.h"
#include "game/presentation/audio_pooling.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/camera_lerp_zoom.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/camera_zoom_range.h"
#include "game/presentation/pooling_returner.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/touch_camera_control.h"
#include "game/presentation/touch_tap.h"
#include "game/scenes/daily_unlocks.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/onboarding_objects.h"
#include "game/scenes/world_switch_landing.h"
#include "game/requests/build_requests.h"
#include "game/visitors/build_visitors.h"
#include "game/units/build_units.h"
#include "game/units/king.h"
#include "game/world/building_map_objects.h"
#include "game/world/map_feedback.h"
#include "game/world/world_controller.h"
#include "game/world/world_map_objects.h"

namespace game {
namespace {

// The camera is orthographic, so this height does not change how large the map looks; kCameraSize
// does that.
constexpr float kCameraHeight = 20;
// The map view play begins at: the King's waiting groups and their bubbles fit between the HUD's
// bars on a portrait screen.
constexpr float kCameraSize = 10;

// Puts the camera and the components that move it on one entity, so they share a single transform.
// The returned reference is what the tap surface and the audio builder need.
eng::Camera& BuildCamera(eng::World& world) {
    eng::Entity& rig = world.CreateEntity("Main Camera");
    rig.SetTag(eng::Camera::kMainTag);
    rig.transform().SetPosition({0, kCameraHeight, 0});
    eng::Camera& camera = rig.AddComponent<eng::Camera>();
    camera.orthographicSize = kCameraSize;
    eng::TouchCamera& touch = rig.AddComponent<eng::TouchCamera>();
    // The engine's touch camera learns of fingers through this callback, which reads Touch_Tap's
    // shared state at the moment of the call. The tap surface can therefore be built after the
    // camera.
    touch.countFingers = [] { return Touch_Tap::isTouching.get(); };
    // One of these three states is enough to block panning and zooming: a cinematic, a museum
    // visit or the zoom of a world switch. They are read at each call, so nothing has to be
    // switched back on afterwards.
    touch.inputBlocked = [] {
        return Cinematic_State::isUsing.get() || Museum_Visit_State::isUsing.get() ||
               Play_Scene_Controller::isCameraZoomWorldSwitching.get();
    };
    auto& control = rig.AddComponent<Touch_Camera_Control>();
    control.dragPanelControl = static_cast<int>(Lower_Panel::PanelControl::Both);
    // The zoom-out limit follows how much of the map is discovered.
    auto& zoomRange = rig.AddComponent<Camera_ZoomRange>();
    // The same constant sets the camera's size, the start of the zoom range and the home zoom
    // below. Changing one of them alone would let the opening view and the home view differ.
    zoomRange.startZoom = kCameraSize;
    // The King is looked up at each call instead of being captured, since no King has been built
    // when the camera is made. Without a King the discovered share counts as 0. The lambda holds
    // the world by reference, so it must not be called after the world is gone.
    zoomRange.BindTo(control, [&world] {
        King* king = King::Of(world);
        return king ? king->king_Discovery.GetDiscoveryPercentage() : 0.0f;
    });
    rig.AddComponent<Camera_Follow_Target>().homeZoom = kCameraSize;
    rig.AddComponent<Camera_Lerp_To_Target>();
    rig.AddComponent<Camera_Lerp_Zoom>().m_Camera = &camera;
    rig.AddComponent<Camera_Shake>();
    return camera;
}

// Needs the finished camera, whose address Touch_Tap keeps.
void BuildTapSurface(eng::World& world, eng::Camera& camera) {
    eng::Entity& surface = world.CreateEntity("Touch_Tap");
    surface.AddComponent<eng::UISurface>();
    surface.AddComponent<Touch_Tap>().m_camera = &camera;
}

void BuildAudio(eng::World& world, eng::Camera& camera) {
    // The pool below knows its prefab by this name alone, so the template is registered under the
    // same constant before the pool is set up.
    world.RegisterTemplate(kAudioSourceTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(kAudioSourceTemplate);
        e.ReserveComponents(2);  // the returner and the source its first sound adds
        e.AddComponent<Pooling_Returner>();
        return e;
    });
    eng::Entity& pools = world.CreateEntity("Audio_Pooling");
    Audio_Pooling& pool = pools.AddComponent<Audio_Pooling>();
    pool.prefab = kAudioSourceTemplate;
    // Pooled sources have two possible parents: the pool's own entity, and a child of the camera's
    // transform that moves along with the view.
    pool.toParent = &pools;
    pool.toParentFollowCamera = &world.CreateEntity("Audio Follow Camera Parent", &camera.transform());
    world.CreateEntity("Audio_Init").AddComponent<Audio_Init>();
}

}  // namespace

// The session must not be null, as its save and flags are read directly. Its design may be
// missing. The optional parts, the debug panels and the autoplay player, are added only when the
// session asks for them.
void BuildPlayScene(eng::World& world, const std::shared_ptr<Game_Session>& session) {
    eng::SpriteLibrary& sprites = world.Service<eng::SpriteLibrary>();
    // A library that already holds sprites is kept as it is, so building the scene again with a
    // filled library does not load the atlas a second time.
    if (sprites.size() == 0) sprites.LoadAtlas(eng::SpriteLibrary::DefaultAtlasPath());
    Scriptable_Object_Holder& holder =
        world.CreateEntity("Scriptable_Object_Holder").AddComponent<Scriptable_Object_Holder>();
    // The holder is filled right after its creation, ahead of the components and builders below.
    // Without a design, the settings and the database are passed as null while the save is still
    // handed over.
    holder.Assign(session->save, session->design ? session->design->game_Settings : nullptr,
                  session->design ? session->design->game_Database : nullptr);
    world.CreateEntity("Debugger").AddComponent<Debugger>();
    world.CreateEntity("Ads").AddComponent<Ads>();
    world.CreateEntity("IAP_Store").AddComponent<IAP_Store>();
    BuildAnalytics(world);
    Map_Feedback::ConnectSceneServices();
    // Device-wide: both keep themselves across scene loads and stay single.
    world.CreateEntity("PlayTimeTracker").AddComponent<PlayTimeTracker>();
    world.CreateEntity("TimedEventsManager").AddComponent<TimedEventsManager>();
    // The camera comes before the tap surface and the audio: one stores its address, the other
    // hangs a parent for sounds on its transform.
    eng::Camera& camera = BuildCamera(world);
    BuildTapSurface(world, camera);
    BuildAudio(world, camera);

    // Listeners of the world-ready signal, in the order they hear it.
    world.CreateEntity("One_Second_Coroutine").AddComponent<One_Second_Coroutine>();
    world.CreateEntity("Save_Backup").AddComponent<Save_Backup>();
    world.CreateEntity("Audio_Follow_Camera").AddComponent<Audio_Follow_Camera>();
    // The canvas is kept in a variable because three later steps add to it: the HUD, the
    // onboarding overlays and the debug panels. What is added later lies on top.
    eng::Entity& canvas = world.CreateEntity("Canvas");
    canvas.AddComponent<eng::Canvas>();
    BuildHud(canvas);

    Game_World& gameWorld = world.CreateEntity("Game_World").AddComponent<Game_World>();
    // The Game_World entity is itself the parent for world objects. Dropped resources get a folder
    // below it, which keeps them apart from the worlds while they share its transform.
    gameWorld.toParentWorld = &gameWorld.entity();
    gameWorld.toParentDropResources = &world.CreateEntity("Drop Resources", &gameWorld.transform());
    BuildWorldMapObjects(world);
    BuildBuildingServices(world);
    BuildUnits(world);
    BuildRequests(world);
    BuildVisitors(world);
    BuildDailyUnlocks(world);
    BuildExploration(world);
    BuildOnboarding(world, canvas);
    world.CreateEntity("World_Switch_Landing").AddComponent<World_Switch_Landing>();
    // Last on the canvas, so it lies over the HUD and the onboarding's overlays.
    if (Debugger_Panel::IsWanted(session->isDebugFlag)) {
        hud::BuildDebugPanel(canvas, *session);
        hud::BuildSnapshotPanel(canvas);  // opened from the debug panel, so over it
    }
    // The test asks whether a seed was given, not what it is, so a seed of 0 starts the autoplay
    // player too.
    if (session->autoplaySeed)
        world.CreateEntity("Autoplay_Player")
            .AddComponent<Autoplay_Player>(*session->autoplaySeed, session->autoplayStays);
    // Comes last so that the listeners and systems created above exist before the controller does.
    // A new listener of its signals belongs above this line.
    world.CreateEntity("Play_Scene_Controller").AddComponent<Play_Scene_Controller>();
}

}  // namespace game
