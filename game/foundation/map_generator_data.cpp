/*
 * Looks up a zone's ratio and level bounds by type number. The arrays must keep the same order:
 * type 2 reads the stone field in each, and a number outside 0 to 3 gives 0.
 */
#include "game/foundation/map_generator_data.h"

namespace game {

using Data = Map_Generator_Data::Map::Data;

int Data::Ratio(int type) const {
    const int r[] = {treeRatio, fruitsRatio, stoneRatio, marbleRatio};
    return type >= 0 && type < 4 ? r[type] : 0;
}
int Data::MinLevel(int type) const {
    const int r[] = {minResourceLvTree, minResourceLvFruit, minResourceLvStone, minResourceLvMarble};
    return type >= 0 && type < 4 ? r[type] : 0;
}
int Data::MaxLevel(int type) const {
    const int r[] = {maxResourceLvTree, maxResourceLvFruit, maxResourceLvStone, maxResourceLvMarble};
    return type >= 0 && type < 4 ? r[type] : 0;
}

}  // namespace game
