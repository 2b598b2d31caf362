#pragma once
// One reward slot of a pack: the starter pack's panel and the shop's pack items show a currency
// or a worker in it. Its locked look marks a slot the pack does not fill.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/base_item.h"

namespace game {

// Objects shown while an item is locked and objects hidden meanwhile.
struct Locked_Look {
    std::vector<eng::Ref<eng::Entity>> objsInActive;
    std::vector<eng::Ref<eng::Entity>> objsHideWhenInActive;
    void SetActiveInActiveObjects(bool isActive);
};

class IAP_Starter_Pack_Item : public Base_Item, public Locked_Look {
public:
    eng::Ref<eng::Image> img2;
    eng::Ref<eng::Text> txt2;
    eng::Ref<eng::Animator> animator;  // a worker slot's figure
    eng::Image* m_Img2() const { return img2.get(); }
    eng::Text* m_Txt2() const { return txt2.get(); }
};

}  // namespace game
