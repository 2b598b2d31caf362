/*
 * Builds the resource bar of the interface and the coin-fly effects that go with it.
 * BuildCurrencyBar lays out a main row of four cells, an extra row of two and a tab, then hands
 * the widgets to a Resource_Bar component. BuildCell makes one cell with its counter. CurrencyData
 * supplies the currency's data both to the cells and to the effects of BuildCoinFlyEffects, so the
 * two agree on its icon.
 */
#include <cctype>
#include <string>

#include "engine/render/particle_effect.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/foundation/game_database.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/currency_icon_changer.h"
#include "game/presentation/currency_lerp.h"
#include "game/presentation/currency_lerp_helper.h"
#include "game/presentation/cut_in_resources_fly.h"
#include "game/presentation/resource_bar.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/presentation/ui_coin_fly_target.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

constexpr float kBarWidth = 1040;
constexpr float kRowWidth = 1000;
constexpr float kMainRowHeight = 118;
constexpr float kExtraRowHeight = 90;
constexpr float kCellWidth = 240;
// Leaves 10 units between cells. With the inset of 10 in BuildCell, slot 3 starts at 760 and ends
// at 1000, exactly the row's width, so a fifth cell would not fit.
constexpr float kCellPitch = 250;
constexpr float kIconSize = 92;
constexpr float kNumberSize = 50;
constexpr float kTabWidth = 140;
constexpr float kTabHeight = 60;
const eng::Color kBarShade{0.08f, 0.10f, 0.14f, 0.78f};
const eng::Color kPill{1, 1, 1, 0.9f};
const eng::Color kCover{0.22f, 0.22f, 0.26f, 1};

// The parts of a built cell that BuildCurrencyBar passes on to Resource_Bar. cover stays null for
// a cell built without a mystery.
struct Cell {
    eng::Entity* root = nullptr;
    eng::Text* number = nullptr;
    eng::Entity* cover = nullptr;
};

// An icon overlapping the left end of a dark pill with the number on it.
Cell BuildCell(eng::Entity& row, Currency_Type c, int slot, bool mystery) {
    Cell cell;
    const std::string name(game::NameOf(c));
    eng::UIRect& rect = Element(row, name, {0, 0.5f}, {slot * kCellPitch + 10, 0}, {kCellWidth, kIconSize});
    cell.root = &rect.entity();
    // The pill is 240 - 46 = 194 wide and sits against the cell's right edge, so it starts at 46,
    // under the middle of the 92-unit icon. The number starts 48 into the pill, at 94, just clear
    // of the icon.
    eng::Entity& pill =
        Element(*cell.root, "Pill", {1, 0.5f}, {0, 0}, {kCellWidth - kIconSize / 2, 70}).entity();
    AddImage(pill, "bar_frame", kPill);
    eng::Entity& number =
        Element(pill, "Number", {0, 0.5f}, {kIconSize / 2 + 2, 0}, {kCellWidth - kIconSize, 70}).entity();
    cell.number = &AddText(number, "0", kNumberSize, eng::Alignment::MiddleLeft);
    eng::Entity& icon = Element(*cell.root, "Icon", {0, 0.5f}, {0, 0}, {kIconSize, kIconSize}).entity();
    const Resources_Data data = CurrencyData(c);
    auto& changer = icon.AddComponent<Currency_Icon_Changer>();
    changer.imgs = &AddImage(icon, data.icon);
    changer.resources_Data = data;
    icon.AddComponent<Cut_In_Resources_Fly>().currency_Type = c;
    if (mystery) {
        // Same place and size as the icon and added after it, so the cover with its question mark
        // hides the icon while it is active.
        eng::Entity& cover =
            Element(*cell.root, "Mystery", {0, 0.5f}, {0, 0}, {kIconSize, kIconSize}).entity();
        AddImage(cover, "button_round", kCover);
        eng::Entity& mark = Fill(cover, "Mark").entity();
        AddText(mark, "?", 64, eng::Alignment::MiddleCenter, {1, 0.85f, 0.35f, 1});
        cell.cover = &cover;
    }
    auto& helper = cell.root->AddComponent<Currency_Lerp_Helper>();
    auto& counter = cell.root->AddComponent<Currency_Lerp>();
    counter.currencyType = c;
    counter.m_Text = cell.number;
    counter.currency_Lerp_Helper = &helper;
    // Set together with the cover: the counter is told of the mystery exactly when the cell has
    // one.
    counter.isQuestionShowable = mystery;
    return cell;
}

eng::Entity& Row(eng::Entity& bar, const std::string& name, float height) {
    return Element(bar, name, {0.5f, 1}, {0, 0}, {kRowWidth, height}).entity();
}

// The sparkles at a fly's start: an interface burst on an element the effect moves there.
constexpr float kBurstSeconds = 0.5f;
eng::ParticleEffect& CoinBurst(eng::Entity& effect) {
    eng::Entity& e = Element(effect, "Decor Particle", {0, 0}, {0, 0}, {10, 10}).entity();
    auto& burst = e.AddComponent<eng::ParticleEffect>();
    burst.space = eng::ParticleSpace::Interface;
    burst.duration = kBurstSeconds;
    burst.quadCount = 8;
    burst.startSize = 80;  // interface units
    burst.spread = 190;
    burst.sprite = e.world().Service<eng::SpriteLibrary>().Find("sparkle");
    burst.color = eng::Color::White();  // the sparkle keeps its own pale gold
    e.AddComponent<eng::UIParticles>();
    return burst;
}

}  // namespace

// Looks the currency up in the game database and otherwise makes up an entry from its name. A
// missing holder, a missing database and a missing entry all end in the made-up one, so callers
// always get a filled-in result. It is returned by value, so changing it leaves the database
// alone.
Resources_Data CurrencyData(Currency_Type c) {
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    // The database answers keys with the treasure-hole item, whose type is not Key.
    if (db && c != Currency_Type::Key)
        if (const Resources_Data* d = db->GetResourcesDataByCurrencyType(c)) return *d;
    Resources_Data d;
    d.currency_Type = c;
    const std::string name(game::NameOf(c));
    d.uid = name;
    d.title = name;
    // Must run before the icon name is put together: a currency named "Gem" gets the uid "gem" and
    // the icon "icon_gem", while its title stays "Gem". The cast to unsigned char is needed
    // because std::tolower is undefined for negative values other than EOF.
    for (char& ch : d.uid) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    d.icon = "icon_" + d.uid;
    return d;
}

eng::Entity& BuildCurrencyBar(eng::Entity& upperBar) {
    eng::UIRect& barRect = Element(upperBar, "Resource_Bar", {0.5f, 1}, {0, 0}, {kBarWidth, 153});
    eng::Entity& bar = barRect.entity();
    eng::Image& shade = AddImage(bar, "", kBarShade);
    auto& layout = bar.AddComponent<eng::VerticalLayoutGroup>();
    layout.padding = {20, 20, 18, 10};
    layout.spacing = 6;
    layout.childAlignment = eng::Alignment::UpperCenter;
    // Without forced expansion the rows keep their own heights instead of sharing out the bar's
    // spare room.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    eng::Entity& main = Row(bar, "Main", kMainRowHeight);
    const Cell food = BuildCell(main, Currency_Type::Food, 0, false);
    const Cell stone = BuildCell(main, Currency_Type::Stone, 1, true);
    const Cell marble = BuildCell(main, Currency_Type::Marble, 2, true);
    const Cell gem = BuildCell(main, Currency_Type::Gem, 3, true);
    // This whole row is what Resource_Bar gets as its additional bar, so a currency that should
    // fold away belongs here and one that should stay in view belongs in the main row.
    eng::Entity& extra = Row(bar, "Additional", kExtraRowHeight);
    const Cell wood = BuildCell(extra, Currency_Type::Wood, 0, false);
    const Cell key = BuildCell(extra, Currency_Type::Key, 1, false);

    // The hint that more lies below: the layout puts it under the main row, a tab hanging below
    // the bar; icons of a hidden row land on it. Its shade takes taps to the bar's button; the
    // closed bar's own shade lets them through to the bubbles under it.
    eng::Entity& closed =
        Element(bar, "Dropdown_Closed", {0.5f, 0}, {0, 0}, {kTabWidth, kTabHeight}).entity();
    AddImage(closed, "", kBarShade, true);
    AddText(Fill(closed, "Arrow").entity(), "\u25BC", 40, eng::Alignment::MiddleCenter, {1, 1, 1, 0.8f});
    closed.AddComponent<UI_Coin_Fly_Collapse_Target>();

    auto& resourceBar = bar.AddComponent<Resource_Bar>();
    resourceBar.txtFood = food.number;
    resourceBar.txtStone = stone.number;
    resourceBar.stoneMystery = stone.cover;
    // The marble cell goes into the fields named after copper; there is no separate copper cell.
    resourceBar.txtCopper = marble.number;
    resourceBar.copperMystery = marble.cover;
    resourceBar.txtGem = gem.number;
    resourceBar.gemMystery = gem.cover;
    resourceBar.txtWood = wood.number;
    resourceBar.txtKey = key.number;
    resourceBar.objAdditionalCurrencyBars = {&extra};
    resourceBar.objDropdownClosed = &closed;
    resourceBar.imgShade = &shade;
    resourceBar.verticalLayoutGroup = &layout;
    resourceBar.rt = &barRect;
    resourceBar.btnOpenCloseAdditionalCurrencyBar = &bar.AddComponent<eng::Button>();
    // These calls come last because the widgets they work on are only wired up by the lines above.
    // The bar is handed back with its additional row switched off.
    resourceBar.SetActiveAdditionalBar(false);
    resourceBar.Refresh();
    return bar;
}

// Gives each currency of the bar its own effect on its own full-size layer. The list repeats the
// currencies of BuildCurrencyBar by hand, so a currency added there needs an entry here to get an
// effect.
void BuildCoinFlyEffects(eng::Entity& flyLayer) {
    for (Currency_Type c : {Currency_Type::Food, Currency_Type::Stone, Currency_Type::Marble,
                            Currency_Type::Gem, Currency_Type::Wood, Currency_Type::Key}) {
        eng::Entity& fx = Fill(flyLayer, "Coin_Fly_" + std::string(game::NameOf(c))).entity();
        auto& effect = fx.AddComponent<UI_Coin_Fly_Effect>();
        effect.currency = CurrencyData(c);
        effect.decorParticle = &CoinBurst(fx);
    }
    eng::Entity& collectables = Fill(flyLayer, "Coin_Fly_Collectable").entity();
    // Only the flag is set: this effect serves collectables, so it gets no currency data and no
    // burst.
    collectables.AddComponent<UI_Coin_Fly_Effect>().isCollectable = true;
}

}  // namespace game::hud
