// The panels' texts drawn by the desktop painter with the real font: each text of the request
// panel, filled with the longest words of our content, and each fixed text of the daily visitor's
// stage and of the worlds panel is drawn alone in a box of its rect's size on a software surface, and no
// pixel of its ink falls outside the box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_painter.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_rect.h"
#include "game/exploration/portal_item.h"
#include "game/exploration/portal_panel.h"
#include "game/visitors/dailyman_panel.h"
#include "scenario/play_run.h"
#include "support/driver.h"
#include "support/longest_panel_texts.h"
#include "support/temp_data_folder.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window; the canvas is 1080 x 1920 units on it
constexpr int kInk = 128;                   // brighter than this is the white text's ink
constexpr int kSlack = 2;                   // pixels: rounding of the font's pixel sizes

struct Label {
    std::string name, text;
    float fontSize = 0;
    bool wrap = true, bold = false;
    eng::Alignment alignment = eng::Alignment::UpperLeft;
    eng::Vec2 box;
};

// The panel's texts with the longest words, as the play scene lays them out.
std::vector<Label> PanelLabels(std::string& error) {
    testing_support::Play_Run run;
    std::vector<Label> labels;
    if (!run.UntilReady()) {
        error = "the world never got ready";
        return labels;
    }
    game::Request_Panel* panel = game::Request_Panel::Of(run.world());
    if (!panel || !testing_support::FillWithLongestTexts(*panel, error)) return labels;
    std::vector<eng::Entity*> roots = {&panel->entity()};
    game::Dailyman_Panel* news = game::Dailyman_Panel::Of(run.world());
    if (!news || !news->objGroupCharacter) {
        error = "no daily visitor's stage";
        return labels;
    }
    roots.push_back(news->objGroupCharacter.get());
    game::Portal_Panel* worlds = game::Portal_Panel::Of(run.world());
    if (!worlds) {
        error = "no worlds panel";
        return labels;
    }
    roots.push_back(&worlds->entity());
    for (eng::Entity* root : roots)
        for (const eng::Text* t : root->GetComponentsInChildren<eng::Text>(true)) {
            const eng::UIRect* rect = t->entity().GetComponent<eng::UIRect>();
            if (!rect || t->text.empty()) continue;
            labels.push_back(
                {t->entity().name(), t->text, t->fontSize, t->wrap, t->bold, t->alignment, rect->size()});
        }
    return labels;
}

// The bounds of the ink in the surface, top-left origin; empty (w = 0) without ink.
SDL_Rect InkBounds(const SDL_Surface& s) {
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
            if (std::min({p[0], p[1], p[2]}) <= kInk) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(SdlTextFit, ThePanelsLongestTextsDrawInsideTheirBoxes) {
    if (TTF_Init() != 0) GTEST_SKIP() << "no font renderer: " << TTF_GetError();
    testing_support::TempDataFolder folder;
    std::string error;
    const std::vector<Label> labels = PanelLabels(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(labels.empty());
    for (const char* expected : {"Tap to hear the news", "Amber Hills"})
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
            return l.text == expected;
        })) << expected;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        eng::SdlPainter painter(renderer);
        eng::SdlTextCache& font = painter.texts();
        if (font.LineHeight(36) <= 0) GTEST_SKIP() << "the desktop font is not installed";
        eng::TextMetrics::Install(
            [&font](std::string_view s, float size, bool bold) { return font.Width(s, size, bold); },
            [&font](float size) { return font.LineHeight(size); });
        testing_support::Driver d;
        d.world().Service<eng::Screen>().SetSize(kWidth, kHeight);
        d.world().Service<eng::DrawList>();  // painted as the desktop paints its frames
        eng::Entity& canvas = d.world().CreateEntity("canvas");
        canvas.AddComponent<eng::Canvas>();
        eng::Entity& e = d.world().CreateEntity("label", &canvas.transform());
        auto& rect = e.AddComponent<eng::UIRect>();
        auto& text = e.AddComponent<eng::Text>();
        text.color = eng::Color::White();
        int drawn = 0;
        for (const Label& l : labels) {
            SCOPED_TRACE(l.name + ": " + l.text);
            rect.sizeDelta = l.box;
            text.text = l.text;
            text.fontSize = l.fontSize;
            text.wrap = l.wrap;
            text.bold = l.bold;
            text.alignment = l.alignment;
            d.Frames(1);
            painter.Draw(d.world());
            SDL_RenderFlush(renderer);
            const eng::Rect r = rect.screenRect();
            const SDL_FRect box = painter.ToSdl(r);
            const SDL_Rect ink = InkBounds(*surface);
            if (ink.w == 0) continue;  // a label of spaces or icons only
            ++drawn;
            EXPECT_GE(ink.x, box.x - kSlack);
            EXPECT_GE(ink.y, box.y - kSlack);
            EXPECT_LE(ink.x + ink.w, box.x + box.w + kSlack);
            EXPECT_LE(ink.y + ink.h, box.y + box.h + kSlack);
        }
        EXPECT_GT(drawn, 10) << "the panel's texts were drawn";
        eng::TextMetrics::Install({}, {});
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

// A closed world's key sits beside its name, never over it.
TEST(SdlTextFit, TheWorldNamesEndBeforeTheirKeys) {
    testing_support::TempDataFolder folder;
    testing_support::Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    game::Portal_Panel* worlds = game::Portal_Panel::Of(run.world());
    ASSERT_NE(worlds, nullptr);
    ASSERT_FALSE(worlds->portal_Items.empty());
    for (const auto& item : worlds->portal_Items) {
        eng::Entity* row = item->obj.get();
        ASSERT_TRUE(row && item->objLocked && item->txt);
        const eng::Transform* lock = item->objLocked->transform().children().front();
        const eng::Rect in = row->GetComponent<eng::UIRect>()->rect();
        const eng::Rect title = item->txt->entity().GetComponent<eng::UIRect>()->RectIn(in);
        const eng::Rect key = lock->entity().GetComponent<eng::UIRect>()->RectIn(in);
        EXPECT_LE(title.xMax(), key.x) << row->name();
    }
}

}  // namespace
