#pragma once
// The side panel of the main window: the current contest's figures (contacts, points,
// multipliers, claimed score, best DX) and its band, call and locator.

#include <QDockWidget>

#include <vector>

class QLabel;
struct ContestSummary;

class SummaryPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit SummaryPanel(QWidget* parent);

    // The figures of a contest, or empty fields without one.
    void showSummary(const ContestSummary* summary);
    // The value shown against a caption ("Claimed score"), for tests and screen readers alike.
    QString value(const QString& caption) const;

private:
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> values_;
};
