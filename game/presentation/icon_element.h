#pragma once
// Icons of design items copied into an image or a sprite renderer at a chosen size, and the
// scene-wide lookup of named sprites.
#include <string>

#include "engine/core/static_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/design_items.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace game {

class IconElement : public eng::Component {
public:
    enum class SpriteSize { normal = 0, small = 1, medium = 2, large = 3 };
    using IconWeight = game::IconWeight;

    bool isDynamicIcon = false;
    Base_Scriptable_Object data;
    bool hasData = false;  // no design item assigned: nothing to show
    float scale = 1.2f;
    SpriteSize spriteSize = SpriteSize::normal;
    IconWeight iconWeight = IconWeight::icon;

    void SetData(Base_Scriptable_Object item) {
        data = std::move(item);
        hasData = true;
    }
    void UpdateIcon();
    // Both store the size's scale in `scale`; a sprite renderer's large is 1.0, an image's 1.2.
    void OverrideSize(eng::Image& image);
    void OverrideSize(eng::SpriteRenderer& renderer);

private:
    eng::SpritePtr FindIcon() const;
    void ApplyScale();
};

class IconGroup : public eng::Component {
public:
    // Every icon element at or below this object, inactive ones too.
    void UpdateIconGroup();
};

class IconDataHolder : public eng::Component, public eng::Singleton<IconDataHolder> {
public:
    // Instance (eng::Singleton): the first one created.
    IconData iconDatas;

    // The default sprite of the first entry named exactly key; none when no entry matches.
    eng::SpritePtr GetSprite(const std::string& key);
    void OnCreate() override;
};

}  // namespace game
