// The clock: one line of text that changes every second while nothing else on screen does.
//
// A QLabel that shows a new text lays it out, shapes it and rasterises it through QPainter,
// and posts a layout request and a repaint that come back through Qt's paint machinery. Run
// once a second after the program has slept, that path cost more than all the rest of an
// idle game. DirectText keeps its own text and puts it at once, drawn from the coverage of
// each character at its place, which Qt's own drawing gave the first time it was needed.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "ui/DirectPresenter.h"

namespace kw::ui {

// A map in one block of memory, sorted by key: what the clock looks up every second after a
// second asleep stays in a few cache lines instead of a tree's scattered nodes.
template <typename Key, typename Value>
class FlatMap {
  public:
    const Value* Find(const Key& key) const {
        const auto it = Lower(key);
        return it != entries_.end() && it->first == key ? &it->second : nullptr;
    }
    const Value& Add(const Key& key, Value value) {
        return entries_.insert(Lower(key), {key, std::move(value)})->second;
    }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

  private:
    auto Lower(const Key& key) const {
        return std::lower_bound(entries_.cbegin(), entries_.cend(), key,
                                [](const auto& entry, const Key& k) { return entry.first < k; });
    }
    std::vector<std::pair<Key, Value>> entries_;
};

// Draws one line of left-aligned plain text as QStyle::drawItemText draws it (what a QLabel
// paints), from kept coverage cells. A text with a character at a place not seen before is
// drawn by Qt; the new cells are taken from Qt's drawing of each character alone, and the
// text is composed from the cells once to check them: a mismatch turns the cells off, and
// every text is then drawn by Qt.
class TextCells {
  public:
    // Draws `text` into `picture`, already filled with the background, in `contents` at
    // `font`, in `ink`.
    void Draw(QImage& picture, const QRect& contents, const QFont& font, QColor ink, const QString& text);
    // The text's width in 1/64 pixel as Qt lays it out, from kept pair advances.
    int64_t Advance(const QFont& font, const QString& text);
    // The characters the texts are made of, whose cells are made with the first: the clock's
    // digits and colon.
    void SetCharacters(const QString& characters) { characters_ = characters; }
    // Whether the last Draw composed the text from cells.
    bool LastFromCells() const { return lastFromCells_; }

  private:
    struct Cell {
        QPoint at;          // the top-left of the coverage in the picture
        QImage coverage;    // Format_Grayscale8: Qt's coverage of the character
    };
    using CellKey = std::pair<char16_t, int64_t>;  // the character and its x in 1/64 pixel

    void Follow(const QFont& font);
    void Follow(const QImage& picture, const QRect& contents, QColor ink);
    int64_t Before(const QFont& font, QChar first, QChar second);
    int64_t Last(const QFont& font, QChar c);
    std::vector<int64_t> Places(const QFont& font, const QString& text, const QRect& contents);
    void MakeCells(const QFont& font, const QRect& contents, QSize size, const QString& text,
                   const std::vector<int64_t>& places);
    const Cell& MakeCell(const QFont& font, const QRect& contents, QSize size, QChar c, int64_t x);

    QFont font_;
    QSize size_;
    QRect contents_;
    QColor ink_;
    QRgb background_ = 0;
    FlatMap<std::pair<char16_t, char16_t>, int64_t> pairs_;  // advance of the first before the second
    FlatMap<char16_t, int64_t> singles_;
    static constexpr std::size_t kMostCells = 1024;
    static constexpr qsizetype kMostCharacters = 32;
    FlatMap<CellKey, Cell> cells_;
    QString characters_;
    std::set<int64_t> places_;
    bool usable_ = true;
    bool lastFromCells_ = false;
};

// A widget showing one line of plain text, left-aligned and vertically centred as a QLabel
// shows it, that puts a new text straight into its window where the display allows it.
class DirectText : public DirectWidget {
    Q_OBJECT
  public:
    explicit DirectText(QWidget* parent);

    QString text() const { return text_; }
    // The characters its texts are made of (see TextCells).
    void SetCharacters(const QString& characters);
    // The new text is put at once when on screen.
    void setText(const QString& text);

    // As wide as the widest text it has shown at its font, as tall as a QLabel with it: a
    // clock whose digits differ by a pixel would otherwise resize its window every second.
    QSize sizeHint() const override;
    // Whether the text on screen was composed from kept cells (for the tests).
    bool FromCells() const { return cells_.LastFromCells(); }

  protected:
    QImage Picture(const QRect& area) override;
    void changeEvent(QEvent* event) override;

  private:
    QString text_;
    QImage shown_;   // the whole widget with text_ when composed_, made when it is asked for
    QImage before_;  // the one shown before it, while a new text is put
    bool composed_ = false;
    mutable TextCells cells_;
    mutable QSize widest_;             // the widest size hint at this font
    mutable int64_t widestAdvance_ = -1;  // its text's advance
};

}  // namespace kw::ui
