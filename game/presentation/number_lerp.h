#pragma once
// A counter text that follows a shared value with its own easing and event lists. A leading
// icon tag of the text (such as "<sprite=0>") is kept when the number is rewritten.
#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/scriptable_float.h"

namespace game {

class NumberLerp : public eng::Component {
public:
    enum class LerpType { Constant = 0, Graph = 1 };
    enum class LerpDirection { Up = 0, Down = 1, Both = 2 };

    static constexpr const char* kMissingValue = "SCRIPTABLE NUMBER MISSING IN PUBLIC REFERENCE";

    bool CustomUse = false;
    bool debugMode = false;
    LerpType lerpType = LerpType::Constant;
    LerpDirection lerpDirection = LerpDirection::Up;
    ScriptableFloat* currency = nullptr;  // shared design value; outlives the scene
    float finalValue = 0;
    float eventsFrequency = 0;
    eng::Ref<eng::Text> TMPtext;
    float waitPerNum = 0.025f;  // seconds per unit of difference in Constant mode
    eng::Curve graph = eng::Curve::Linear(0, 0, 1, 1);
    float duration = 1;
    eng::Event<> startLerp, onLerping, endLerp;

    float initialValue = 0;
    bool isLerping = false;
    float lerpingValue = 0;
    float lastFrameValue = 0;
    float lerpTime = 0;
    float eventFQholder = 0;

    // Call once the references are set (creation in a scene file would do it).
    void Init();
    void Reset();
    void ReadTMP();

    void OnEnable() override;
    void OnUpdate() override;

    // The first "<letters=digits>" tag of a text, or empty.
    static std::string_view FindSpriteTag(std::string_view text);
    static std::string RemoveWhitespace(std::string_view text);

private:
    void Step();
    void Finish();
    void WriteText();
    void Debug(const std::string& line) const;
};

}  // namespace game
