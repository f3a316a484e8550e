// Where a grid cell's text goes, decided without painting: a font whose characters are half its
// height wide and whose lines are two pixels taller than it.

#include "ui/cell_layout.h"

#include <QtTest>

#include <cstdlib>

namespace {

// Stands in for real font measuring, so results don't depend on installed fonts. At height 12,
// "59" is 12 wide and 14 high; abs() accepts heights given as negative numbers.
TextExtent halfHeightFont(const std::string& text, int height)
{
    const int size = std::abs(height);
    return {static_cast<int>(text.size()) * size / 2, size + 2};
}

// Flattens a layout to one string, font height first and then each piece as (x,y,"text"), so one
// comparison covers it all.
QString describe(const CellLayout& layout)
{
    QString out = QString::number(layout.fontHeight) + ":";
    for (const CellPiece& piece : layout.pieces)
        out += QStringLiteral(" (%1,%2,\"%3\")").arg(piece.x).arg(piece.y).arg(QString::fromStdString(piece.text));
    return out;
}

} // namespace

class CellLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
};

void CellLayoutTest::layout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("baseline");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fits: one line at the normal size") << "59" << 40 << 24 << -1 << "12: (2,2,\"59\")";
    QTest::newRow("empty text") << "" << 40 << 24 << -1 << "12: (2,2,\"\")";
    // The 14-pixel line ends at the given 20, hence y 6; with -1 it starts at 2.
    QTest::newRow("given baseline") << "59" << 40 << 24 << 20 << "12: (2,6,\"59\")";
    // Six characters of 6 pixels after the margin of 2 end at 38, which still counts as fitting.
    QTest::newRow("exactly as wide as the cell") << "123456" << 38 << 24 << -1 << "12: (2,2,\"123456\")";
    // At 12 the text would end at 44, at 10 it ends at 37. Starting at 4 keeps the line's bottom
    // at 16, where the normal size has it.
    QTest::newRow("no spaces: one step smaller, on the baseline")
        << "G4ABC/P" << 40 << 24 << -1 << "10: (2,4,\"G4ABC/P\")";
    QTest::newRow("spaces: wrapped in 7/8 of the font")
        << "aa bb cc" << 40 << 40 << -1 << "10: (2,2,\"aa \") (17,2,\"bb \") (2,14,\"cc\")";
    // At 10 three lines need 36 pixels of height. At 8 "bbbb " with its space would end at 42, so
    // it wraps, and "cccc" fits beside it.
    QTest::newRow("too many lines: smaller again")
        << "aaaa bbbb cccc" << 40 << 24 << -1 << "8: (2,2,\"aaaa \") (2,12,\"bbbb \") (22,12,\"cccc\")";
    QTest::newRow("never fits: ** once the font is 4 pixels")
        << "XXXXXXXXXXXXXXXXXXXX" << 10 << 24 << -1 << "3: (2,11,\"**\")";
}

void CellLayoutTest::layout()
{
    QFETCH(QString, text);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(int, baseline);
    QFETCH(QString, expected);
    const CellLayout layout = layoutCellText({0, 0, right, bottom}, text.toStdString(), baseline, 12, halfHeightFont);
    QCOMPARE(describe(layout), expected);
}

QTEST_APPLESS_MAIN(CellLayoutTest)
#include "cell_layout_test.moc"
