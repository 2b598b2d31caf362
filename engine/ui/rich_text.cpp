/*
 * Scans marked-up text once, left to right, and turns it into runs that share one style. Opening
 * tags push onto the style stacks and closing tags pop them; characters and icons take whatever
 * style is open when they are reached. A tag that can't be read is not an error: its characters go
 * through the same path as ordinary text. Stripping tags reuses the full parse, so both agree on
 * what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <utility>

namespace eng {

namespace {

// Removes one pair of matching quotes; a lone or mismatched quote stays and then usually makes the
// value unreadable.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole view must be a number: "12px" fails because parsing stops before the end. Written as
// !(out >= 0) so that NaN is refused along with negatives.
std::optional<float> ParseNumber(std::string_view v) {
    float out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size() || !(out >= 0)) return std::nullopt;
    return out;
}

// "65%" gives a relative 0.65, "40" gives an absolute 40.
std::optional<TextSize> ParseSize(std::string_view v) {
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    auto n = ParseNumber(v);
    if (!n) return std::nullopt;
    return percent ? TextSize{true, *n / 100.0f} : TextSize{false, *n};
}

// What is open at a point of the text.
struct Style {
    // The innermost open tag is at the back, so popping it brings the enclosing colour or size
    // back.
    std::vector<Color> colors;
    std::vector<TextSize> sizes;
    int bold = 0;
};

class Parser {
public:
    std::vector<TextRun> Run(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '<') {
                std::size_t close = text.find('>', i + 1);
                // When Tag refuses, just the '<' is added as text and the scan goes on at the next
                // character. In "<x<b>" the first '<' and the x become text, and <b> still opens
                // bold.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        // Moves the result out, so a parser serves for one text.
        return std::move(runs_);
    }

private:
    // Returns true when the tag was consumed, false when it must stay visible as text. Style
    // changes happen only on success.
    bool Tag(std::string_view tag) {
        if (tag == "b") return ++style_.bold, true;
        // Held at 0, so a stray </b> can't cancel a later <b>.
        if (tag == "/b") return style_.bold = std::max(0, style_.bold - 1), true;
        if (tag == "/color") return Pop(style_.colors);
        if (tag == "/size") return Pop(style_.sizes);
        if (tag.starts_with("color=")) {
            auto c = ParseColor(Unquote(tag.substr(6)));
            if (c) style_.colors.push_back(*c);
            return c.has_value();
        }
        if (tag.starts_with("size=")) {
            auto s = ParseSize(Unquote(tag.substr(5)));
            if (s) style_.sizes.push_back(*s);
            return s.has_value();
        }
        if (tag.starts_with("sprite=")) {
            auto n = ParseNumber(Unquote(tag.substr(7)));
            // Icon numbers must be whole: 2 passes, 1.5 leaves the tag as text.
            if (!n || *n != static_cast<float>(static_cast<int>(*n))) return false;
            Icon(static_cast<int>(*n), {});
            return true;
        }
        if (tag.starts_with("sprite name=")) {
            std::string_view name = Unquote(tag.substr(12));
            if (name.empty()) return false;
            // Index -1 marks an icon that is looked up by name.
            Icon(-1, std::string(name));
            return true;
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    TextRun Current() const {
        TextRun r;
        if (!style_.colors.empty()) r.color = style_.colors.back();
        if (!style_.sizes.empty()) r.size = style_.sizes.back();
        r.bold = style_.bold > 0;
        return r;
    }

    void Append(char c) {
        TextRun now = Current();
        // Extends the last run while the style is unchanged, so tags without effect don't split
        // the text: "a</b>b" gives one run "ab". An icon ends a run even when the style stays the
        // same.
        if (runs_.empty() || runs_.back().isIcon || runs_.back().color != now.color || !(runs_.back().size == now.size) ||
            runs_.back().bold != now.bold)
            runs_.push_back(std::move(now));
        runs_.back().text.push_back(c);
    }

    void Icon(int index, std::string name) {
        TextRun r = Current();
        r.isIcon = true;
        r.iconIndex = index;
        r.iconName = std::move(name);
        runs_.push_back(std::move(r));
    }

    Style style_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view v) {
    static const std::pair<const char*, Color> kNames[] = {
        {"black", {0, 0, 0, 1}},          {"blue", {0, 0, 1, 1}},   {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},      {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},            {"white", {1, 1, 1, 1}},  {"yellow", {1, 1, 0, 1}},
    };
    // Names match exactly, in lower case.
    for (const auto& [name, color] : kNames)
        if (v == name) return color;
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    std::size_t n = v.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    bool shortForm = n <= 4;
    // Alpha stays 1 when the value has three or six digits.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k < (shortForm ? n : n / 2); ++k) {
        // The short form uses its digit twice: in "#F80" the 8 reads as 0x88, which is 136 / 255.
        int hi = HexDigit(v[shortForm ? k : 2 * k]);
        int lo = HexDigit(v[shortForm ? k : 2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::vector<TextRun> ParseRichText(std::string_view text) { return Parser().Run(text); }

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseRichText(text)) out += r.text;
    return out;
}

}  // namespace eng
