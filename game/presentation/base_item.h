#pragma once
// A row of a panel's list (an offer, a day, a portal, a snapshot).
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Base_Item : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::Entity> obj;
    eng::Ref<eng::Image> img;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Button> btn;

    eng::Entity* m_Obj() const { return obj.get(); }
    eng::Image* m_Img() const { return img.get(); }
    eng::Text* m_Txt() const { return txt.get(); }
    eng::Button* m_Btn() const { return btn.get(); }

    void Hide() {
        if (obj) obj->SetActive(false);
    }
    // The image shows the atlas sprite of that key (nothing for an empty or unknown key).
    static void ShowSprite(eng::Image* image, const Sprite& key);
};

}  // namespace game
