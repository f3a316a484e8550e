/*
 * Fits a text into a cell by trying ever smaller fonts. layoutCellText tries one line, then
 * shrinks the font and has wrapWords place the words, and goes round again when they overflow.
 * Text is measured only through the caller's callback.
 */
#include "ui/cell_layout.h"

#include <cstdlib>

namespace {

// A word runs up to and including the next space; the last word is the rest.
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    // "a b" gives "a " and "b": the space stays with its word, so the measured width already holds
    // the gap to the next one.
    while (start < text.size()) {
        std::size_t space = text.find(' ', start);
        std::size_t end = space == std::string::npos ? text.size() : space + 1;
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// Lays the words out from the cell's top left corner; false when they overflow the cell.
bool wrapWords(const CellRect& rect, const std::string& text, int baseline, int fontHeight, const MeasureText& measure,
               std::vector<CellPiece>& pieces)
{
    const bool hasSpace = text.find(' ') != std::string::npos;
    int x = rect.left + 2;
    int y = rect.top + 2;
    for (const std::string& word : splitWords(text)) {
        const TextExtent extent = measure(word, fontHeight);
        if (x + extent.width + 2 > rect.right) {
            if (!hasSpace)
                return false;
            y += extent.height;
            x = rect.left + 2;
            if (y + extent.height > rect.bottom)
                return false;
        }
        if (!hasSpace)
            y = baseline - extent.height;
        pieces.push_back({x, y, word});
        x += extent.width;
    }
    return true;
}

} // namespace

CellLayout layoutCellText(const CellRect& rect, const std::string& text, int baseline, int fontHeight,
                          const MeasureText& measure)
{
    const int x = rect.left + 2;
    // Worked out once, at the starting font, so that smaller text on one line keeps the same
    // bottom: top 0 and height 16 give 18, and a text of height 14 then starts at y 4.
    if (baseline < 0)
        baseline = rect.top + 2 + measure(text, fontHeight).height;
    CellLayout layout{fontHeight, {}};
    for (;;) {
        const TextExtent whole = measure(text, layout.fontHeight);
        if (x + whole.width <= rect.right) {
            layout.pieces = {{x, baseline - whole.height, text}};
            return layout;
        }
        const int height = layout.fontHeight;
        layout.fontHeight = height * 7 / 8;
        // Integer division takes 16 through 14, 12, 10, 8, 7, 6 and 5 to 4; a pass that began at 4
        // gives up with "**" at height 3, which ends the loop.
        if (std::abs(height) <= 4) {
            layout.pieces = {{x, baseline - measure(text, layout.fontHeight).height, "**"}};
            return layout;
        }
        // A failed wrapWords leaves behind the pieces it had already placed.
        layout.pieces.clear();
        if (wrapWords(rect, text, baseline, layout.fontHeight, measure, layout.pieces))
            return layout;
    }
}
