/*
 * Counts a text towards a target value. A change of the watched currency only stores finalValue;
 * OnUpdate notices that it differs from initialValue, raises startLerp and from the next frame
 * moves lerpingValue through Step. Finish settles the values and raises endLerp. Init must run
 * first to hook up the currency.
 */
#include "game/presentation/number_lerp.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace game {

std::string NumberLerp::RemoveWhitespace(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// A '<' that does not fit the pattern does not end the search; the scan goes on from the next one.
// The result is a view into s, valid only while that text lives.
std::string_view NumberLerp::FindSpriteTag(std::string_view s) {
    for (std::size_t start = s.find('<'); start != std::string_view::npos; start = s.find('<', start + 1)) {
        std::size_t i = start + 1;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        if (i == start + 1 || i >= s.size() || s[i] != '=') continue;
        const std::size_t digits = ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == digits || i >= s.size() || s[i] != '>') continue;
        return s.substr(start, i + 1 - start);
    }
    return {};
}

void NumberLerp::Init() {
    if (!TMPtext) TMPtext = entity().GetComponent<eng::Text>();
    if (currency) {
        Listen(currency->OnAmountChanged, [this](float) { finalValue = currency->amount; });
        finalValue = currency->amount;
    } else if (!CustomUse) {
        eng::Log::Error(kMissingValue);
    }
}

void NumberLerp::OnEnable() {
    if (!CustomUse) Reset();
}

void NumberLerp::Reset() {
    if (currency) lerpingValue = currency->amount;
    initialValue = finalValue = lerpingValue;
    WriteText();
    isLerping = false;
    lerpTime = 0;
}

void NumberLerp::ReadTMP() {
    if (!TMPtext) return;
    std::string s = RemoveWhitespace(TMPtext->text);
    if (std::string_view tag = FindSpriteTag(s); !tag.empty()) s.erase(s.find(tag), tag.size());
    initialValue = static_cast<float>(std::atoi(s.c_str()));
}

void NumberLerp::WriteText() {
    if (!TMPtext) return;
    const std::string s = RemoveWhitespace(TMPtext->text);
    TMPtext->text = std::string(FindSpriteTag(s)) + eng::FormatGeneral(lerpingValue);
}

void NumberLerp::OnUpdate() {
    if (isLerping) {
        // A change against the chosen direction is not animated: with Up, going from 50 to 20
        // jumps straight to 20.
        const bool go = lerpDirection == LerpDirection::Both ||
                        (lerpDirection == LerpDirection::Up ? finalValue > lerpingValue : finalValue < lerpingValue);
        if (go) {
            Step();
        } else {
            lerpingValue = finalValue;
            Finish();
        }
        return;
    }
    if (initialValue != finalValue) {
        isLerping = true;
        startLerp.Invoke();
        Debug("StartLerp");
    }
}

void NumberLerp::Step() {
    const float dt = eng::Time::Get().deltaTime;
    float factor = 0;
    if (lerpType == LerpType::Graph) {
        lerpTime += duration > 0 ? dt / duration : 1;
        factor = graph.Evaluate(lerpTime);
    } else {
        // At the default 0.025 s per unit a change of 40 takes 1 s; a zero span completes at once
        // instead of dividing by zero.
        const float span = waitPerNum * std::fabs(finalValue - initialValue);
        lerpTime += span > 0 ? dt / span : 1;
        factor = lerpTime;
    }
    // Shows whole numbers only: from 0 to 10 at factor 0.37 gives 3.
    lerpingValue = std::trunc(eng::Lerp(initialValue, finalValue, factor));
    Debug("OnLerping");
    // Adds up the movement since the last event: with eventsFrequency 5 and steps of 2, onLerping
    // fires on the third step, at 6. A frequency of 0 fires on each step.
    eventFQholder += std::fabs(lerpingValue - lastFrameValue);
    if (eventFQholder >= eventsFrequency) {
        Debug("OnTrigger " + eng::FormatGeneral(eventFQholder));
        eventFQholder = 0;
        onLerping.Invoke();
    }
    WriteText();
    if (lerpingValue == finalValue) Finish();
    lastFrameValue = lerpingValue;
}

void NumberLerp::Finish() {
    // Reset comes before the event, so a finalValue set by an endLerp listener is kept and starts
    // another run.
    Reset();
    endLerp.Invoke();
    Debug("EndLerp");
}

void NumberLerp::Debug(const std::string& line) const {
    if (debugMode) eng::Log::Info(line);
}

}  // namespace game
