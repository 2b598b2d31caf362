#include "game/scenes/demo_scene.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/entity.h"

namespace game {
namespace {

struct Box {
    eng::Vec3 center;
    eng::Vec2 size;  // x, z
    eng::Color color;
};

// Draws the demo's boxes and its walker straight into the world draw list.
class DemoSketch : public eng::Component {
public:
    std::vector<Box> boxes;
    std::vector<eng::Vec3> route;
    float speed = 2.0f;

    void OnStart() override { position_ = route.front(); }
    void OnUpdate() override {
        if (next_ >= route.size()) next_ = 0;
        position_ = eng::Vec3::MoveTowards(position_, route[next_], speed * eng::Time::Get().deltaTime);
        if (eng::Vec3::Distance(position_, route[next_]) < 1e-3f) ++next_;
    }
    void OnLateUpdate() override {
        const eng::Camera* cam = eng::Camera::Main();
        if (!cam) return;
        auto& list = world().Service<eng::DrawList>().world();
        for (const Box& b : boxes) list.push_back(RectFor(*cam, b));
        list.push_back(RectFor(*cam, {position_, {0.6f, 0.6f}, {0.95f, 0.35f, 0.25f, 1}}));
        eng::DrawCommand text;
        text.kind = eng::DrawCommand::Kind::Text;
        text.text = "Village engine demo";
        text.fontSize = 32;
        text.bold = true;
        text.dest = {20, static_cast<float>(cam->pixelHeight()) - 70, 500, 50};
        list.push_back(text);
    }

private:
    static eng::DrawCommand RectFor(const eng::Camera& cam, const Box& b) {
        eng::Vec3 lo = cam.WorldToScreenPoint(b.center - eng::Vec3{b.size.x / 2, 0, b.size.y / 2});
        eng::Vec3 hi = cam.WorldToScreenPoint(b.center + eng::Vec3{b.size.x / 2, 0, b.size.y / 2});
        eng::DrawCommand c;
        c.kind = eng::DrawCommand::Kind::Rect;
        c.dest = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        c.color = b.color;
        return c;
    }

    eng::Vec3 position_;
    std::size_t next_ = 0;
};

}  // namespace

void RegisterDemoScene(eng::World& world) {
    world.scenes().Register(kDemoSceneIndex, kDemoSceneName, BuildDemoScene);
}

void BuildDemoScene(eng::World& world) {
    eng::Entity& camera = world.CreateEntity("Main Camera");
    camera.SetTag(eng::Camera::kMainTag);
    camera.transform().SetPosition({0, 20, 0});
    auto& cam = camera.AddComponent<eng::Camera>();
    cam.orthographicSize = 8;
    cam.backgroundColor = {0.16f, 0.30f, 0.42f, 1};

    auto& sketch = world.CreateEntity("Demo").AddComponent<DemoSketch>();
    sketch.boxes = {{{0, 0, 0}, {8, 12}, {0.36f, 0.62f, 0.30f, 1}},
                    {{-1.5f, 0, 1}, {2, 1.2f}, {0.55f, 0.55f, 0.58f, 1}},
                    {{1.8f, 0, -2}, {1.4f, 1.4f}, {0.50f, 0.50f, 0.54f, 1}}};
    sketch.route = {{-3, 0, -5}, {3, 0, -5}, {3, 0, 5}, {-3, 0, 5}};
}

}  // namespace game
