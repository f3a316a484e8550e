/*
 * Edits a list of captioned items in a two-column table, one editor widget to a row. loadDetails
 * fills the items from a contest and showItems builds the rows; the widgets then hold the values
 * until items() reads them back over the copy in items_, and applyDetails writes the result to a
 * contest. Row i of the table is item i of items_, and the lookups rely on it. Until showItems has
 * run there are no items to read back.
 */
#include "ui/details_dialog.h"

#include "ui/ok_cancel_row.h"
#include "ui/qt_text.h"
#include "ui/typed_text.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int captionWidth = 168;
constexpr int valueWidth = 236;
constexpr int shortestRows = 8; // the grid may shrink to this many rows, and scrolls

// A logical item's choices are "True", "False": the first one is true.
QWidget* makeEditor(const DetailItem& item)
{
    if (item.type == DetailType::text) {
        // The contest file pads its fields with blanks; typing after them would go unseen.
        auto* edit = new QLineEdit(toQt(item.text).trimmed());
        edit->setFrame(false);
        // A maxLength of 0 leaves Qt's own limit in place; setMaxLength(0) would let nothing be
        // typed.
        if (item.maxLength > 0)
            edit->setMaxLength(static_cast<int>(item.maxLength));
        return edit;
    }
    auto* box = new QComboBox;
    box->setFocusPolicy(Qt::StrongFocus);
    for (const std::string& choice : item.choices)
        box->addItem(toQt(choice));
    // For a list, findText ignores case and gives -1 for a text not among the choices: the box
    // then shows no choice, and items() reads an empty text.
    if (item.type == DetailType::logical)
        box->setCurrentIndex(item.flag ? 0 : 1);
    else
        box->setCurrentIndex(box->findText(toQt(item.text), Qt::MatchFixedString));
    return box;
}

bool isLocator(const QString& text)
{
    locator value;
    value.loc = fromQt(text);
    return value.validate() == LOC_OK;
}

} // namespace

TContestEntryDetails::TContestEntryDetails(QWidget* owner)
    : QDialog(owner), O32InspectorGrid1(new QTableWidget(this)), Button1(new QPushButton(QStringLiteral("OK"))),
      Button2(new QPushButton(QStringLiteral("Cancel"))), hint(new QLabel)
{
    setWindowTitle(QStringLiteral("Details of Contest Entry"));
    O32InspectorGrid1->setColumnCount(2);
    O32InspectorGrid1->setColumnWidth(0, captionWidth);
    O32InspectorGrid1->setColumnWidth(1, valueWidth);
    O32InspectorGrid1->horizontalHeader()->hide();
    O32InspectorGrid1->verticalHeader()->hide();
    O32InspectorGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    O32InspectorGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    O32InspectorGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, as showItems counts the bar into the grid's fixed width.
    O32InspectorGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes from value to value; the grid itself is never a stop on the way.
    O32InspectorGrid1->setTabKeyNavigation(false);
    O32InspectorGrid1->setFocusPolicy(Qt::NoFocus);
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(O32InspectorGrid1);
    layout->addWidget(hint);
    layout->addLayout(okCancelRow(this, Button1, Button2));
}

void TContestEntryDetails::loadDetails(contest& log)
{
    // The leading :: below picks the free function; inside the class the plain name would find
    // this method.
    EntryDetails items = entryDetailItems();
    ::loadDetails(items, &log);
    showItems(items);
}

void TContestEntryDetails::applyDetails(contest& log) const
{
    ::applyDetails(items(), &log);
}

void TContestEntryDetails::showItems(const EntryDetails& items)
{
    items_ = items;
    O32InspectorGrid1->clearContents();
    O32InspectorGrid1->setRowCount(static_cast<int>(items.size()));
    QWidget* previous = nullptr;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const DetailItem& item = items[static_cast<std::size_t>(i)];
        O32InspectorGrid1->setItem(i, 0, new QTableWidgetItem(toQt(item.caption)));
        QWidget* value = makeEditor(item);
        // The widget has to be in its cell first: watchText finds it through editor(i), and
        // setTabOrder needs both widgets in one window.
        O32InspectorGrid1->setCellWidget(i, 1, value);
        value->installEventFilter(this);
        if (item.type == DetailType::text)
            watchText(i);
        if (previous)
            setTabOrder(previous, value);
        previous = value;
    }
    if (previous) {
        setTabOrder(previous, Button1);
        setTabOrder(Button1, Button2);
    }
    const int frame = 2 * O32InspectorGrid1->frameWidth();
    const int scrollBar = O32InspectorGrid1->verticalScrollBar()->sizeHint().width();
    O32InspectorGrid1->setFixedWidth(captionWidth + valueWidth + scrollBar + frame);
    const int rowHeight = O32InspectorGrid1->verticalHeader()->defaultSectionSize();
    O32InspectorGrid1->setMinimumHeight(shortestRows * rowHeight + frame);
    // All rows when the screen has room, else as many as fit: the grid scrolls.
    const int wanted = O32InspectorGrid1->verticalHeader()->length() + frame;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Three quarters of the free screen height. With 23 rows of 30 pixels and a frame of 2, wanted
    // is 692: a height of 1080 gives room 810 and the grid asks for all 692, while 800 gives 600
    // and the grid is held to that.
    const int room = screen ? screen->availableGeometry().height() * 3 / 4 : wanted;
    O32InspectorGrid1->resize(O32InspectorGrid1->width(), std::clamp(wanted, O32InspectorGrid1->minimumHeight(), room));
    adjustSize();
    resize(width(), std::min(height(), room + 120));
}

void TContestEntryDetails::watchText(int i)
{
    // The cast is unchecked, so i has to be the row of a text item.
    auto* edit = static_cast<QLineEdit*>(editor(i));
    const DetailItem& item = items_[static_cast<std::size_t>(i)];
    const bool locatorItem = item.check == DetailCheck::locator;
    if (item.maxLength > 0)
        edit->setToolTip(QStringLiteral("At most %1 characters").arg(item.maxLength));
    // What is wrong with the value, or that it is as long as its field may be.
    auto problem = [edit, locatorItem, caption = toQt(item.caption)]() -> QString {
        if (locatorItem && !isLocator(edit->text()))
            return QStringLiteral("%1: not a complete locator, such as IO91WM").arg(caption);
        // Shown on reaching the limit, not past it, because the line edit takes no more
        // characters: with a limit of 6, the sixth brings the message. The field is not marked
        // invalid for it.
        if (edit->maxLength() > 0 && edit->text().size() >= edit->maxLength())
            return QStringLiteral("%1: at most %2 characters").arg(caption).arg(edit->maxLength());
        return {};
    };
    auto showValidity = [edit, locatorItem] { markInvalid(edit, locatorItem && !isLocator(edit->text())); };
    if (locatorItem)
        keepUpperCase(edit);
    // The text rows share one hint label: it speaks of the row changed last, and an empty answer
    // clears it.
    connect(edit, &QLineEdit::textChanged, this, [this, problem, showValidity] {
        showValidity();
        hint->setText(problem());
    });
    // The text was set before the signal was connected, so the first check is made by hand; it
    // marks the field but leaves the hint alone.
    showValidity();
}

int TContestEntryDetails::rowOf(const QObject* editorWidget) const
{
    for (int i = 0; i < O32InspectorGrid1->rowCount(); ++i)
        if (editor(i) == editorWidget)
            return i;
    return -1;
}

bool TContestEntryDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Tab can lead to a row scrolled out of view, so the grid follows the focus; the event
        // still goes on to the widget.
        const int row = rowOf(watched);
        if (row >= 0)
            O32InspectorGrid1->scrollTo(O32InspectorGrid1->model()->index(row, 1));
    } else if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched)) {
        // The wheel scrolls the list; it never changes a value on the way.
        QApplication::sendEvent(O32InspectorGrid1->viewport(), event);
        // Keeps the event from the combo box. The viewport does not have this filter installed, so
        // the event sent to it does not come back here.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* TContestEntryDetails::editor(int i) const
{
    return O32InspectorGrid1->cellWidget(i, 1);
}

EntryDetails TContestEntryDetails::items() const
{
    // Starts from the copy, so that captions and choices stay as loaded. A text comes back without
    // the blanks makeEditor trimmed, even if the user never touched it.
    EntryDetails values = items_;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        DetailItem& value = values[static_cast<std::size_t>(i)];
        if (auto* edit = qobject_cast<QLineEdit*>(editor(i)))
            value.text = fromQt(edit->text());
        else if (auto* box = qobject_cast<QComboBox*>(editor(i))) {
            value.text = fromQt(box->currentText());
            // Index 0 is "True" for a logical item; a list item gets the flag too, but its value
            // is the text.
            value.flag = box->currentIndex() == 0;
        }
    }
    return values;
}
