// The map sheets "Map1" to "Map3" (the map generator's sectors) and the offer sheet "IAP".
#include "engine/core/log.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/sheet_sync.h"

namespace game {
using namespace design_sheets;

namespace {

// Shared by the import and the export so that both use the same heading. The value under "Copper"
// is stored as marbleRatio.
constexpr const char* kRatioColumn = "Tree : Fruits : Stone : Copper";

// An empty cell leaves the ratios as they are. Otherwise the loop cuts the text at the colons, and
// only a valid fourth number returns early; every break leads to the failure at the end.
void ReadRatios(const Row& r, Map_Generator_Data::Map::Data& d) {
    const std::string text = r.ParseString(kRatioColumn);
    if (text.empty()) return;
    int* ratios[] = {&d.treeRatio, &d.fruitsRatio, &d.stoneRatio, &d.marbleRatio};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = text.find(':', start);
        // The first three pieces need a colon after them, while the fourth takes the rest of the
        // text. For "4:3:2" the third search finds no colon, so the cell is reported.
        if (end == std::string::npos && i < 3) break;
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!Wrenlow::Gdd::ReadWhole(piece, *ratios[i]) || *ratios[i] < 0) break;
        if (i == 3) return;
        start = end + 1;
    }
    r.Fail(kRatioColumn, "'" + text + "' is not four whole numbers 0 or more split by colons, like 4 : 3 : 2 : 1");
}

enum class Section { None, HiringBoard, Packs, Gems, Other };

// Titles must match exactly, case included. An empty or unknown title returns the section already
// open, which is how the rows below a title stay in its section.
Section SectionOf(const std::string& title, Section open) {
    if (title == "Hiring Board") return Section::HiringBoard;
    if (title == "Starter Pack" || title == "Explorer Pack" || title == "Gold Pack" || title == "Builder Pack")
        return Section::Packs;
    if (title == "Gems Section") return Section::Gems;
    if (title == "Robo King" || title == "Resting Building" || title == "Double Speed") return Section::Other;
    return open;
}

struct Offer_Row {
    std::string section, name, uid;
    float showTimer = 0, costIncrease = 0;
    bool isActive = false;
    Worker_Group_Type _class = Worker_Group_Type::Null;
    int cost = 0;
    Currency_Type currency = Currency_Type::None;
};

Offer_Row ReadOffer(const Row& r) {
    Offer_Row o;
    // "Hiring Board" is the heading of the column that holds the section titles, as well as the
    // title of the first section.
    o.section = r.ParseString("Hiring Board");
    o.name = r.ParseString("Name");
    o.uid = r.ParseString("UID");
    o.showTimer = r.ParseFloat("Show Timer", 0);
    std::string active = r.ParseString("Active");
    for (char& c : active) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only "true", in any case, switches an offer on; "yes", "1" or an empty cell leaves it off.
    o.isActive = active == "true";
    o._class = WorkerTypeAnyCase(r.ParseString("Class"), Worker_Group_Type::Null);
    o.cost = ParseCount(r, "Starting Cost");
    o.costIncrease = ParsePercent(r, "Cost Increase (on buy per world)");
    o.currency = CurrencyAnyCase(r.ParseString("Currency"), Currency_Type::None);
    return o;
}

// One template serves hiring board and gem offers, which share these field names.
template <class T>
void FillBoard(T& item, const Offer_Row& o) {
    item.uid = o.uid;
    item.title = o.name;
    item.showTimer = o.showTimer;
    item.isActive = o.isActive;
    item._class = o._class;
    item.costOrReward = o.cost;
    item.costIncreaseOrBonus = o.costIncrease;
    item.currency = o.currency;
}

// Overwrites existing items in sheet order and never adds any. Rows beyond the last item are
// ignored, and items beyond the last row keep their old values.
template <class T>
void Next(std::vector<T>& items, int& counter, const Offer_Row& o, void (*fill)(T&, const Offer_Row&)) {
    if (counter < static_cast<int>(items.size())) fill(items[static_cast<std::size_t>(counter++)], o);
}

}  // namespace

void Sheet_Sync::ParseMap(const Sheet& sheet) {
    eng::Log::Info("ParseMap: " + sheet.Title());
    int number = 0;
    // Cuts off the "Map" prefix, so "Map2" gives 2. The title needs at least three characters,
    // because substr throws when it starts past the end.
    Wrenlow::Gdd::ReadWhole(sheet.Title().substr(3), number);
    auto& maps = map_Generator_Data->maps;
    auto it = std::find_if(maps.begin(), maps.end(), [&](const auto& m) { return m.mapNumber == number; });
    Map_Generator_Data::Map fresh;
    // Refers to the stored map of this number or, if there is none, to the local one, so both
    // cases are filled by the same code.
    Map_Generator_Data::Map& map = it != maps.end() ? *it : fresh;
    if (map.mapNumber <= 0) map.mapNumber = number;
    // The sheet's rows replace the old ones, so reading a sheet again does not pile up sectors.
    // Other maps stay untouched.
    map.datas.clear();
    for (const Row& r : NumberedRows(sheet, "Sector", 0)) {
        Map_Generator_Data::Map::Data d;
        d.sector = r.ParseInt("Sector", 0);
        d.radius = r.ParseFloat("Radius", 0);
        d.numberOfNodes = r.ParseFloat("Number of Nodes", 0);
        d.minResourceLvTree = r.ParseInt("minResourceLvTree", 0);
        d.maxResourceLvTree = r.ParseInt("maxResourceLvTree", 0);
        d.minResourceLvFruit = r.ParseInt("minResourceLvFruit", 0);
        d.maxResourceLvFruit = r.ParseInt("maxResourceLvFruit", 0);
        d.minResourceLvStone = r.ParseInt("minResourceLvStone", 0);
        d.maxResourceLvStone = r.ParseInt("maxResourceLvStone", 0);
        d.minResourceLvMarble = r.ParseInt("minResourceLvMarble", 0);
        d.maxResourceLvMarble = r.ParseInt("maxResourceLvMarble", 0);
        d.totalResources = r.ParseFloat("Total Resources", 0);
        ReadRatios(r, d);
        map.datas.push_back(d);
    }
    // Nothing has been added to `maps` since the search, so the iterator is still valid here. A
    // new map is moved in only after its rows are complete.
    if (it == maps.end()) maps.push_back(std::move(fresh));
}

// Rows carry no item index: each section has a counter that picks the next item to fill. The
// counters and the open section live outside the loops, so they carry over from one block to the
// next.
void Sheet_Sync::ParseIAP(const Sheet& sheet) {
    eng::Log::Info("ParseNewIAP");
    Game_Database& db = *game_Database;
    int boards = 0, packs = 0, gems = 0, others = 0;
    Section open = Section::None;
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "Hiring Board"))
        for (const Row& r : block) {
            const Offer_Row o = ReadOffer(r);
            // Comes before the rows without a name are skipped, so a title on such a row still
            // opens its section.
            open = SectionOf(o.section, open);
            std::string lowerName = o.name;
            for (char& c : lowerName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Skips rows without an offer name and rows that repeat the column heading "Name";
            // neither may use up an item.
            if (o.name.empty() || lowerName == "name") continue;
            const IAP_Pack_Data::Data grant{o._class, o.cost, o.currency};
            switch (open) {
                case Section::HiringBoard: Next(db.iap_Hiring_Board_Datas, boards, o, FillBoard<IAP_Hiring_Board_Data>); break;
                case Section::Gems: Next(db.iap_Gem_Datas, gems, o, FillBoard<IAP_Gem_Data>); break;
                case Section::Other:
                    // These offers take no class, cost or increase, so they need their own fill
                    // function instead of FillBoard.
                    Next<IAP_Other_Data>(db.iap_Other_Datas, others, o, [](IAP_Other_Data& item, const Offer_Row& o) {
                        item.uid = o.uid;
                        item.title = o.name;
                        item.showTimer = o.showTimer;
                        item.isActive = o.isActive;
                        item.currency = o.currency;
                    });
                    break;
                case Section::Packs:
                    // A row with a section title starts the next pack, and a row with an empty one
                    // adds a grant to the pack filled before it. A "Starter Pack" row fills pack 0
                    // and sets `packs` to 1; an untitled row after it appends to pack 1 - 1 = 0.
                    if (!o.section.empty() && packs < static_cast<int>(db.iap_Pack_Datas.size())) {
                        IAP_Pack_Data& p = db.iap_Pack_Datas[static_cast<std::size_t>(packs++)];
                        p.uid = o.uid;
                        p.title = o.section;
                        p.showTimer = o.showTimer;
                        p.isActive = o.isActive;
                        // For packs the cost increase column holds the discount.
                        p.discountPercentage = o.costIncrease;
                        // Assigning drops the grants of an earlier import; appending here would
                        // double them on the next one.
                        p.datas = {grant};
                    } else if (o.section.empty() && packs >= 1 && packs - 1 < static_cast<int>(db.iap_Pack_Datas.size())) {
                        db.iap_Pack_Datas[static_cast<std::size_t>(packs - 1)].datas.push_back(grant);
                    }
                    break;
                case Section::None: break;
            }
        }
}

namespace design_sheets {
namespace {

// Null becomes an empty cell instead of a name; ReadOffer has Null as its fallback for the class.
// CurrencyText does the same with None.
std::string ClassText(Worker_Group_Type t) { return t == Worker_Group_Type::Null ? "" : std::string(NameOf(t)); }
std::string CurrencyText(Currency_Type c) { return c == Currency_Type::None ? "" : std::string(NameOf(c)); }

template <class T>
void BoardRows(Table& t, const std::vector<T>& items, const char* section) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const T& d = items[i];
        // ParseIAP skips rows without a name and fills items by position, so an untitled offer
        // would shift each later one in its section to the wrong item. The export stops instead.
        if (d.title.empty()) throw std::invalid_argument("offer " + d.uid + " has no title; the sheet skips such rows");
        // Only the first row names the section; the empty cells below keep it open when the sheet
        // is read back.
        t.push_back({i == 0 ? section : "", Text(d.showTimer), Text(d.isActive), d.title, ClassText(d._class),
                     Text(d.costOrReward), Text(d.costIncreaseOrBonus), CurrencyText(d.currency), d.uid});
    }
}

}  // namespace

// Writes one sheet per map with the headings that ParseMap looks up by name, so a heading renamed
// here must be renamed there too. The cells of a row must follow the order of the headings.
void ExportMapSheets(const Map_Generator_Data& maps, Workbook& out) {
    for (const auto& m : maps.maps) {
        Table& t = out["Map" + std::to_string(m.mapNumber)];
        t.push_back({"Sector", "Radius", "Number of Nodes", "minResourceLvTree", "maxResourceLvTree",
                     "minResourceLvFruit", "maxResourceLvFruit", "minResourceLvStone", "maxResourceLvStone",
                     "minResourceLvMarble", "maxResourceLvMarble", "Total Resources", kRatioColumn});
        for (const auto& d : m.datas)
            t.push_back({Text(d.sector), Text(d.radius), Text(d.numberOfNodes), Text(d.minResourceLvTree),
                         Text(d.maxResourceLvTree), Text(d.minResourceLvFruit), Text(d.maxResourceLvFruit),
                         Text(d.minResourceLvStone), Text(d.maxResourceLvStone), Text(d.minResourceLvMarble),
                         Text(d.maxResourceLvMarble), Text(d.totalResources),
                         Text(d.treeRatio) + " : " + Text(d.fruitsRatio) + " : " + Text(d.stoneRatio) + " : " +
                             Text(d.marbleRatio)});
    }
}

void ExportOfferSheet(const Game_Database& db, Workbook& out) {
    Table& t = out["IAP"];
    t.push_back({"Hiring Board", "Show Timer", "Active", "Name", "Class", "Starting Cost",
                 "Cost Increase (on buy per world)", "Currency", "UID"});
    BoardRows(t, db.iap_Hiring_Board_Datas, "Hiring Board");
    for (const IAP_Pack_Data& p : db.iap_Pack_Datas) {
        // A title that SectionOf does not know as a pack would be read back into whichever section
        // was open before it, and a pack without grants would produce no row at all.
        if (SectionOf(p.title, Section::None) != Section::Packs || p.datas.empty())
            throw std::invalid_argument("pack " + p.uid + " needs a pack title and at least one grant");
        for (std::size_t i = 0; i < p.datas.size(); ++i) {
            const auto& g = p.datas[i];
            const bool first = i == 0;
            // The first row holds the pack's own values. Later rows leave the section cell empty,
            // which marks them as further grants, but still repeat the title under "Name", since
            // ParseIAP skips rows without one. A pack with three grants thus takes three rows.
            t.push_back({first ? p.title : "", first ? Text(p.showTimer) : "", first ? Text(p.isActive) : "", p.title,
                         ClassText(g._class), Text(g.costOrReward), first ? Text(p.discountPercentage) : "",
                         CurrencyText(g.currency), first ? p.uid : ""});
        }
    }
    BoardRows(t, db.iap_Gem_Datas, "Gems Section");
    for (std::size_t i = 0; i < db.iap_Other_Datas.size(); ++i) {
        const IAP_Other_Data& d = db.iap_Other_Datas[i];
        if (d.title.empty()) throw std::invalid_argument("offer " + d.uid + " has no title; the sheet skips such rows");
        // "Robo King" is one of the titles that open the Other section. The class, cost and
        // increase cells stay empty because ParseIAP does not store them for these offers.
        t.push_back({i == 0 ? "Robo King" : "", Text(d.showTimer), Text(d.isActive), d.title, "", "", "",
                     CurrencyText(d.currency), d.uid});
    }
}

}  // namespace design_sheets
}  // namespace game
