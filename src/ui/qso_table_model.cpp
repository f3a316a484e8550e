/*
 * Serves a contest's contacts to the grid cell by cell, straight from the log, keeping only the
 * column titles, the width samples and one row of built texts. Both refill and release go through
 * show, which swaps the log inside a model reset and empties that row cache. Nothing else empties
 * it, so a contact changed in place needs a refill before its row is sure to read afresh. Without
 * a log the model is one cell holding noContestText.
 */
#include "ui/qso_table_model.h"

#include "ui/core.h"
#include "ui/qt_text.h"

#include <QFont>

namespace {

QStringList toQtList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.append(toQt(text));
    return list;
}

} // namespace

void QsoTableModel::refill()
{
    show(currentContestLog());
}

void QsoTableModel::release()
{
    show(nullptr);
}

void QsoTableModel::show(contest* log)
{
    beginResetModel();
    log_ = log;
    // No valid index has row -1, so the next cell asked for rebuilds the texts from the new log.
    cachedRow_ = -1;
    titles_.clear();
    samples_.clear();
    if (log_) {
        std::vector<std::string> titles, samples;
        fillColumnLayout(titles, samples);
        titles_ = toQtList(titles);
        samples_ = toQtList(samples);
    }
    endResetModel();
}

int QsoTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return log_ ? log_->contactTotal() : 1;
}

int QsoTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return log_ ? static_cast<int>(titles_.size()) : 1;
}

QVariant QsoTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::FontRole) {
        // A deleted contact stays in the file and the grid, struck out.
        const log_contact* entry = log_ ? log_->contactAt(index.row()) : nullptr;
        if (!entry || !(entry->flags & cfDeleted))
            return {};
        QFont struck;
        struck.setStrikeOut(true);
        return struck;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (!log_)
        return noContestText;
    // Cells asked for along one row share a single displayRow call; a missing contact returns
    // before cells_ is touched, so the cached row stays true.
    if (cachedRow_ != index.row()) {
        const log_contact* entry = log_->contactAt(index.row());
        if (!entry)
            return {};
        displayRow(*entry, *log_, cells_);
        cachedRow_ = index.row();
    }
    return index.column() < static_cast<int>(cells_.size()) ? toQt(cells_[static_cast<std::size_t>(index.column())])
                                                            : QVariant();
}

QVariant QsoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= titles_.size())
        return {};
    return titles_[section];
}
