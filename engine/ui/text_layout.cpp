/*
 * Breaks styled runs into lines and records where each part sits. Split cuts the runs into
 * measured words, spaces and newlines; LayoutText decides where lines end; LineBuilder collects
 * the pieces of one line and, on Finish, places them and adds the line's height to the total.
 * Lines must be finished in order, since the height so far is the next line's top.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/text_metrics.h"

namespace eng {

namespace {

enum class PieceKind { Word, Space, Newline };

struct Piece {
    PieceKind kind;
    // Points into the caller's runs, as does the finished layout, so those runs must outlive both
    // and not be moved.
    const TextRun* run;
    std::string text;
    float size;
    float width;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs, float fontSize, bool bold) {
    std::vector<Piece> out;
    for (const TextRun& r : runs) {
        float size = r.size.Resolve(fontSize);
        bool b = bold || r.bold;
        if (r.isIcon) {
            // An icon counts as a word as wide as its font size, so it wraps with any text that
            // touches it.
            out.push_back({PieceKind::Word, &r, {}, size, size});
            continue;
        }
        for (std::size_t i = 0; i < r.text.size();) {
            char c = r.text[i];
            if (c == '\n') {
                out.push_back({PieceKind::Newline, &r, {}, size, 0});
                ++i;
                continue;
            }
            // Just ' ' separates words; a tab, for example, is part of the word around it.
            bool space = c == ' ';
            std::size_t j = i;
            while (j < r.text.size() && r.text[j] != '\n' && (r.text[j] == ' ') == space) ++j;
            std::string part = r.text.substr(i, j - i);
            float w = TextMetrics::Width(part, size, b);
            out.push_back({space ? PieceKind::Space : PieceKind::Word, &r, std::move(part), size, w});
            i = j;
        }
    }
    return out;
}

class LineBuilder {
public:
    LineBuilder(TextLayout& out, float fontSize, float lineSpacing) : out_(out), fontSize_(fontSize), spacing_(lineSpacing) {}

    float width() const { return width_; }
    bool hasWord() const { return hasWord_; }
    bool empty() const { return pieces_.empty(); }

    void Add(const Piece& p) {
        pieces_.push_back(p);
        width_ += p.width;
        if (p.kind == PieceKind::Word) hasWord_ = true;
    }

    void Finish(bool trimSpaces) {
        if (trimSpaces)
            while (!pieces_.empty() && pieces_.back().kind == PieceKind::Space) {
                width_ -= pieces_.back().width;
                pieces_.pop_back();
            }
        float tallest = 0;
        for (const Piece& p : pieces_) tallest = std::max(tallest, p.size);
        // The height is settled after trimming, so a large trailing space can't make the line
        // taller. A line without pieces takes the base font size.
        float height = TextMetrics::LineHeight(tallest > 0 ? tallest : fontSize_) * spacing_;
        int line = static_cast<int>(out_.lineWidths.size());
        float x = 0;
        for (const Piece& p : pieces_) {
            PlacedRun* last = out_.runs.empty() ? nullptr : &out_.runs.back();
            // Joins neighbouring pieces of the same run, so "a b" in one run becomes one placed
            // run, spaces included.
            bool merge = last && last->line == line && last->run == p.run && !p.run->isIcon;
            if (!merge) out_.runs.push_back({p.run, {}, line, x, out_.height, 0, height, p.size});
            PlacedRun& r = out_.runs.back();
            r.text += p.text;
            r.width += p.width;
            x += p.width;
        }
        for (PlacedRun& r : out_.runs)
            if (r.line == line) r.height = height;
        out_.lineWidths.push_back(width_);
        out_.width = std::max(out_.width, width_);
        out_.height += height;
        pieces_.clear();
        width_ = 0;
        hasWord_ = false;
    }

private:
    TextLayout& out_;
    float fontSize_;
    float spacing_;
    std::vector<Piece> pieces_;
    float width_ = 0;
    bool hasWord_ = false;
};

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, bool bold, float maxWidth, float lineSpacing) {
    TextLayout out;
    std::vector<Piece> pieces = Split(runs, fontSize, bold);
    LineBuilder line(out, fontSize, lineSpacing);
    bool wrapped = false;
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& p = pieces[i];
        if (p.kind == PieceKind::Newline) {
            // Spaces before a written newline are kept and count towards the line's width, unlike
            // those at a wrap.
            line.Finish(false);
            wrapped = false;
            ++i;
            continue;
        }
        if (p.kind == PieceKind::Space) {
            // Spaces that would open a wrapped line are dropped; those at the start of the text or
            // after a newline stay as indentation.
            if (!(wrapped && line.empty())) line.Add(p);
            ++i;
            continue;
        }
        // A word may span runs ("<b>1</b>m"): it breaks only at spaces.
        std::size_t end = i;
        float w = 0;
        while (end < pieces.size() && pieces[end].kind == PieceKind::Word) w += pieces[end++].width;
        // At maxWidth 100, a line of 70 plus a space of 10 can't take a word of 30: 110 is too
        // wide, so the line ends and is trimmed back to 70. Without a word on the line there is no
        // break, so an overlong word runs past the width instead of leaving an empty line. A
        // maxWidth of 0 turns wrapping off.
        if (maxWidth > 0 && line.hasWord() && line.width() + w > maxWidth) {
            line.Finish(true);
            wrapped = true;
        }
        for (; i < end; ++i) line.Add(pieces[i]);
    }
    // Empty text still gives one line, and a final newline gives an empty last line: "a\n" has
    // two.
    if (!line.empty() || out.lineWidths.empty() || (!pieces.empty() && pieces.back().kind == PieceKind::Newline)) line.Finish(true);
    return out;
}

}  // namespace eng
