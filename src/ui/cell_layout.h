#pragma once
// Where the text of one grid cell goes: on one line when it fits; otherwise wrapped word by
// word in a font 7/8 smaller, again and again until it fits, or "**" once the font is down to
// 4 pixels. Pure arithmetic over a text-measuring callback, so it is tested without painting.

#include <functional>
#include <string>
#include <vector>

struct TextExtent {
    int width = 0;
    int height = 0;
};

// The extent of a text in the grid's font at the given height (pixels; the sign is kept as
// the font carries it).
using MeasureText = std::function<TextExtent(const std::string& text, int fontHeight)>;

struct CellRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One piece of text drawn at (x, y), y being the top of the text.
struct CellPiece {
    int x = 0;
    int y = 0;
    std::string text;
    bool operator==(const CellPiece&) const = default;
};

// The cell is filled with the background, then the pieces are drawn in fontHeight, clipped to
// the cell.
struct CellLayout {
    int fontHeight = 0;
    std::vector<CellPiece> pieces;
};

// baseline is the y of the bottom of the first line; -1 takes it from the text's height.
CellLayout layoutCellText(const CellRect& rect, const std::string& text, int baseline, int fontHeight,
                          const MeasureText& measure);
