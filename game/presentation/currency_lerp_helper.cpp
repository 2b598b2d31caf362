/*
 * Looks up a currency's stored amount through the holder, the save and the world record, giving 0
 * as soon as one of them is missing.
 */
#include "game/presentation/currency_lerp_helper.h"

#include "game/foundation/save.h"

namespace game {

float Currency_Lerp_Helper::GetLastestCurrency(Currency_Type c) {
    // The listed currencies go on to the lookup below; others return before the save is read.
    switch (c) {
        case Currency_Type::Wood:
        case Currency_Type::Stone:
        case Currency_Type::Food:
        case Currency_Type::Gem:
        case Currency_Type::Key:
        case Currency_Type::Marble: break;
        default: return 0;
    }
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save::Data* data = save ? save->GetWorldData() : nullptr;
    return data ? static_cast<float>(data->inventory.GetStorageAmount(c)) : 0.0f;
}

}  // namespace game
