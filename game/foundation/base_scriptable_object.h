#pragma once
// Base of every design item: uid, texts, icons in four sizes, per-world icon skins, drop count.
// Sprites are named by their atlas key.
#include <string>
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

using Sprite = std::string;  // atlas key; empty for none

class Base_Scriptable_Object {
public:
    struct SkinData {
        Sprite icon, icon20px, icon25px, icon30px;
        template <class V> void visit(V& v) {
            v("icon", icon);
            v("icon20px", icon20px);
            v("icon25px", icon25px);
            v("icon30px", icon30px);
        }
    };

    std::string uid;
    std::string title;
    std::string description;
    Sprite icon, icon20px, icon25px, icon30px;
    std::vector<SkinData> skinDatas;  // entry w-1 is the skin of world w
    int maxDrop = 0;

    template <class V> void visitBase(V& v) {
        v("uid", uid);
        v("title", title);
        v("description", description);
        v("icon", icon);
        v("icon20px", icon20px);
        v("icon25px", icon25px);
        v("icon30px", icon30px);
        v("skinDatas", skinDatas);
        v("maxDrop", maxDrop);
    }
    template <class V> void visit(V& v) { visitBase(v); }

    // The icon of a size in a world's skin; a missing size falls back to that skin's icon, and a
    // world without a skin entry (a designer's gap) falls back to the base icons with a log line.
    Sprite GetIcon(IconWeight iconWeight = IconWeight::icon, int world = 0) const;
    void UseSameIcon();
    void UseSameIconFromBaseSkin();
};

}  // namespace game
