#pragma once
// The grid's content: the QSO table of the current contest, asked for only the rows the view
// shows, so that a contest of any size opens at once; "No contest open" when there is none.
// A deleted contact's row is struck out (its font sets only that, over the grid's own).

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

class contest;

class QsoTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    static inline const QString noContestText = QStringLiteral("No contest open");

    // Takes the current log afresh (when it is a contest).
    void refill();
    // Lets go of the contest, which is about to be destroyed: the grid shows none until the
    // next refill, so nothing it paints meanwhile (under a message box) reads a freed contest.
    void release();
    bool hasContest() const { return log_ != nullptr; }
    // The texts whose widths size the columns.
    const QStringList& widthSamples() const { return samples_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void show(contest* log);

    contest* log_ = nullptr;
    QStringList titles_;
    QStringList samples_;
    // The view asks cell by cell; the row's cells are built once.
    mutable int cachedRow_ = -1;
    mutable std::vector<std::string> cells_;
};
