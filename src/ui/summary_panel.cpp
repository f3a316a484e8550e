/*
 * Builds a dock of captioned figures from one table whose rows pair a caption with a function that
 * turns a contest summary into text. The constructor makes two labels per row and keeps them in
 * vectors in table order, so one index means the same row in the table and in both vectors.
 * showSummary rewrites the value labels through that index, and value finds a text by its caption.
 */
#include "ui/summary_panel.h"

#include "session/contest_summary.h"
#include "ui/qt_text.h"

#include <QFormLayout>
#include <QLabel>

namespace {

struct Row {
    const char* caption;
    QString (*value)(const ContestSummary&);
};

QString number(long long n)
{
    return QString::number(n);
}

// A count that does not multiply the score is shown in brackets, as the listings do.
QString multiplier(int count, bool used)
{
    // A count of 12 gives 12 when it is used as a multiplier and (12) when it is not.
    return used ? number(count) : QStringLiteral("(%1)").arg(count);
}

const Row rows[] = {
    {"Contacts", [](const ContestSummary& s) { return number(s.contacts); }},
    {"Valid QSOs", [](const ContestSummary& s) { return number(s.validQsos); }},
    {"Points", [](const ContestSummary& s) { return number(s.points); }},
    {"Countries", [](const ContestSummary& s) { return multiplier(s.countries, s.countryMult); }},
    {"Districts", [](const ContestSummary& s) { return multiplier(s.districts, s.districtMult); }},
    {"Locator squares", [](const ContestSummary& s) { return multiplier(s.squares, s.locatorMult); }},
    {"Multipliers", [](const ContestSummary& s) { return number(s.multipliers); }},
    {"Claimed score", [](const ContestSummary& s) { return number(s.claimedScore); }},
    {"Best DX",
     [](const ContestSummary& s) {
         return s.hasBestDx ? QStringLiteral("%1 %2 %3 km").arg(toQt(s.dxCall), toQt(s.dxLocator)).arg(s.dxKm)
                            : QString();
     }},
    {"Band", [](const ContestSummary& s) { return toQt(s.band); }},
    {"Callsign", [](const ContestSummary& s) { return toQt(s.call); }},
    {"Locator", [](const ContestSummary& s) { return toQt(s.locator); }},
};

} // namespace

SummaryPanel::SummaryPanel(QWidget* parent) : QDockWidget(QStringLiteral("Summary"), parent)
{
    // QMainWindow::saveState identifies a dock by its object name, so changing this loses the
    // remembered position.
    setObjectName(QStringLiteral("SummaryPanel"));
    // Without DockWidgetClosable the panel has no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget;
    auto* form = new QFormLayout(body);
    for (const Row& row : rows) {
        auto* caption = new QLabel(QString::fromLatin1(row.caption));
        auto* value = new QLabel;
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, value);
        // The layout hands both labels to body, so these pointers do not own them.
        captions_.push_back(caption);
        values_.push_back(value);
    }
    setWidget(body);
}

void SummaryPanel::showSummary(const ContestSummary* summary)
{
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i]->setText(summary ? rows[i].value(*summary) : QString());
}

QString SummaryPanel::value(const QString& caption) const
{
    for (std::size_t i = 0; i < captions_.size(); ++i)
        if (captions_[i]->text() == caption)
            return values_[i]->text();
    return {};
}
