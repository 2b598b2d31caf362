#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/particle_effect.h"
#include "render_scene.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

TEST(ParticleEffectTest, RunsForItsDurationAndDrawsFadingQuadsInTheWorld) {
    Driver d(0.1f);
    World& w = d.world();
    render_test::MainCamera(w);
    auto& fx = w.CreateEntity("dust").AddComponent<ParticleEffect>();
    fx.duration = 0.5f;
    fx.quadCount = 4;
    int finished = 0;
    fx.onFinished.Add([&] { ++finished; });

    fx.Play({1, 0, 0}, 2);
    EXPECT_EQ(fx.transform().position(), Vec3(1, 0, 0));
    d.Frames(2);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_NEAR(fx.time(), 0.2f, 1e-5);
    auto& list = w.Service<DrawList>().world();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NEAR(list[0].color.a, 1 - 0.2f / 0.5f, 1e-4);
    EXPECT_NEAR(list[0].dest.width, fx.startSize * 2 * 96, 1e-3);

    d.Frames(3);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(list.empty());
}

TEST(ParticleEffectTest, LoopsAndKeepsRealTimeWhenAsked) {
    Driver d(0.1f);
    World& w = d.world();
    auto& looping = w.CreateEntity("sparkle").AddComponent<ParticleEffect>();
    looping.duration = 0.25f;
    looping.loop = true;
    auto& ui = w.CreateEntity("coins").AddComponent<ParticleEffect>();
    ui.space = ParticleSpace::Interface;
    ui.unscaledTime = true;
    looping.Play();
    ui.Play();
    w.time().timeScale = 0;  // a rewarded video is playing
    d.Frames(3);
    EXPECT_FLOAT_EQ(looping.time(), 0);
    EXPECT_NEAR(ui.time(), 0.3f, 1e-5);
    w.time().timeScale = 1;
    d.Frames(3);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_NEAR(looping.time(), 0.05f, 1e-5);

    std::vector<DrawCommand> quads;
    ui.AppendQuads(quads, {100, 100}, 1);  // the interface draws its own
    EXPECT_EQ(static_cast<int>(quads.size()), ui.quadCount);
}
