/*
 * AddRequestPanel makes a root with a window under it, then adds the panel with a callback in
 * which the test fills the panel's fields from refs that the view creates on demand.
 */
#pragma once
// A request panel in a test world, with only the view elements a test reads, each a child of the
// panel's window.
#include <functional>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/requests/request_panel.h"

namespace testing_support {

class Request_Panel_View {
public:
    Request_Panel_View(eng::World& world, eng::Entity& window) : world_(world), window_(window) {}
    eng::Ref<eng::Entity> Object(const char* name) const { return eng::Ref<eng::Entity>(&Child(name)); }
    eng::Ref<eng::Text> Text(const char* name) const {
        return eng::Ref<eng::Text>(&Child(name).AddComponent<eng::Text>());
    }
    eng::Ref<eng::Image> Image(const char* name) const {
        return eng::Ref<eng::Image>(&Child(name).AddComponent<eng::Image>());
    }

private:
    // Makes a new entity on every call and looks nothing up, so asking twice for one name gives
    // two children; keep the first ref to reach an element again.
    eng::Entity& Child(const char* name) const { return world_.CreateEntity(name, &window_.transform()); }

    eng::World& world_;
    eng::Entity& window_;
};

inline game::Request_Panel& AddRequestPanel(
    eng::World& world, const std::function<void(game::Request_Panel&, const Request_Panel_View&)>& assign) {
    eng::Entity& root = world.CreateEntity("Request_Panel");
    eng::Entity& window = world.CreateEntity("Window", &root.transform());
    const Request_Panel_View view(world, window);
    // The view ends with this function, so assign must not keep a reference to it; the refs it
    // hands out point at the world's entities.
    return root.AddComponent<game::Request_Panel>(game::Base_Panel::Objects{{&window}, {}, nullptr},
                                                  [&](game::Request_Panel& p) { assign(p, view); });
}

}  // namespace testing_support
