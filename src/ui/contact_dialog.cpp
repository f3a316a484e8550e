/*
 * Keeps a typed contact in step with its fields. showContact copies a contact into shown_ and
 * fills the widgets with their signals blocked; from then on a change in a field, flag or score
 * runs refresh, which rebuilds typed_ from shown_ plus the widgets and asks contactHints what to
 * show beside them. Refused values gather in faults_, and accept closes the dialog only when there
 * are none. The result is then read through contact().
 */
#include "ui/contact_dialog.h"

#include "ui/ok_cancel_row.h"
#include "ui/qt_text.h"
#include "ui/typed_text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int largestManualScore = 999999;

// Sets or clears the bits of flag and leaves the rest: flags 5 with flag 4 turned off is 5 & ~4 =
// 1. The operators work in int, hence the cast back to 16 bits.
void setFlag(contest_contact& contact, std::uint16_t flag, bool on)
{
    contact.flags = static_cast<std::uint16_t>(on ? contact.flags | flag : contact.flags & ~flag);
}

// A fault in the call takes the place of the country, and the distance is left out when the
// locator text was refused, as it would not belong to what the field shows.
QStringList hintLines(const ContactHints& found, bool locatorTaken)
{
    QStringList lines;
    if (!found.callFault.empty())
        lines << toQt(found.callFault);
    else if (!found.country.empty())
        lines << toQt(found.country);
    if (found.hasDistance && locatorTaken)
        lines << QStringLiteral("%1 km, bearing %2\u00b0").arg(found.km).arg(found.bearing);
    if (!found.duplicateOf.empty())
        lines << toQt(found.duplicateOf);
    for (const std::string& mult : found.newMultipliers)
        lines << toQt(mult);
    return lines;
}

} // namespace

TContactDialog::TContactDialog(QWidget* owner, contest& log)
    : QDialog(owner), Deleted(new QCheckBox(QStringLiteral("Deleted"))),
      NonScoring(new QCheckBox(QStringLiteral("Non-scoring"))), Backpacker(new QCheckBox(QStringLiteral("Backpacker"))),
      ManualScore(new QCheckBox(QStringLiteral("Manual score"))), Score(new QSpinBox), hints(new QLabel),
      problems(new QLabel), Button1(new QPushButton(QStringLiteral("OK"))),
      Button2(new QPushButton(QStringLiteral("Cancel"))), log_(log),
      shown_(std::make_unique<contest_contact>(log, FilledFromBlock{})),
      typed_(std::make_unique<contest_contact>(log, FilledFromBlock{}))
{
    auto* fields = new QFormLayout;
    for (const ContactField field : contactFields()) {
        auto* edit = new QLineEdit;
        if (field == ContactField::call || field == ContactField::locator)
            keepUpperCase(edit);
        connect(edit, &QLineEdit::textChanged, this, &TContactDialog::refresh);
        fields->addRow(QString::fromLatin1(fieldCaption(field)), edit);
        editors_.push_back(edit);
    }
    auto* flags = new QHBoxLayout;
    for (QCheckBox* flag : {Deleted, NonScoring, Backpacker}) {
        connect(flag, &QCheckBox::toggled, this, &TContactDialog::refresh);
        flags->addWidget(flag);
    }
    flags->addStretch();
    fields->addRow(flags);
    Score->setRange(0, largestManualScore);
    // ManualScore starts unchecked, so the score starts disabled; the next connection keeps the
    // two in step.
    Score->setEnabled(false);
    connect(ManualScore, &QCheckBox::toggled, Score, &QWidget::setEnabled);
    connect(ManualScore, &QCheckBox::toggled, this, &TContactDialog::refresh);
    connect(Score, &QSpinBox::valueChanged, this, &TContactDialog::refresh);
    auto* score = new QHBoxLayout;
    score->addWidget(ManualScore);
    score->addWidget(Score);
    score->addStretch();
    fields->addRow(score);

    hints->setWordWrap(true);
    hints->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    hints->setMinimumWidth(220);
    auto* hintBox = new QGroupBox(QStringLiteral("In this contest"));
    auto* hintLayout = new QVBoxLayout(hintBox);
    hintLayout->addWidget(hints);
    problems->setWordWrap(true);
    problems->setStyleSheet(QStringLiteral("color: red"));
    hintLayout->addWidget(problems);
    hintLayout->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(fields);
    columns->addWidget(hintBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(okCancelRow(this, Button1, Button2));

    // Tab goes down the fields, then the flags and the score, then the buttons.
    QList<QWidget*> order(editors_.begin(), editors_.end());
    order << Deleted << NonScoring << Backpacker << ManualScore << Score << Button1 << Button2;
    // setTabOrder needs both widgets in one window, so this comes after the layouts have taken
    // them into the dialog.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

TContactDialog::~TContactDialog() = default;

void TContactDialog::showContact(const contest_contact& contact, int entry)
{
    entry_ = entry;
    shown_->copyFrom(contact);
    setWindowTitle(entry < 0 ? QStringLiteral("New Contact") : QStringLiteral("Edit Contact"));
    {
        // One refresh for the whole contact, not one per field.
        for (std::size_t i = 0; i < editors_.size(); ++i) {
            const QSignalBlocker quietField(editors_[i]);
            editors_[i]->setText(toQt(contactFieldText(contact, contactFields()[i])));
        }
        for (auto [box, flag] : {std::pair{Deleted, cfDeleted}, std::pair{NonScoring, cfNonScoring},
                                 std::pair{Backpacker, cfBackpacker}, std::pair{ManualScore, cfManualScore}}) {
            const QSignalBlocker quietBox(box);
            box->setChecked((contact.flags & flag) != 0);
        }
        const QSignalBlocker quietScore(Score);
        // Only the display is clamped here: a score of -5 shows as 0, while shown_ keeps the
        // number as it came.
        Score->setValue(std::clamp(contact.score, 0, largestManualScore));
        // The toggled signal that would do this is blocked above, so it is done by hand.
        Score->setEnabled(ManualScore->isChecked());
    }
    refresh();
    // A dialog still hidden gets its focus from showEvent; one already open when the next contact
    // comes gets it here.
    if (isVisible())
        startTyping();
}

void TContactDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    startTyping();
}

void TContactDialog::startTyping()
{
    // A new contact is typed from its time on (the date is mostly the last one's); an edit
    // starts at the call.
    QLineEdit* first = editor(entry_ < 0 ? ContactField::time : ContactField::call);
    first->setFocus(Qt::TabFocusReason);
    first->selectAll();
}

QLineEdit* TContactDialog::editor(ContactField field) const
{
    const std::vector<ContactField>& order = contactFields();
    const auto at = std::find(order.begin(), order.end(), field);
    // The editors stand in the order of contactFields(), so the position found is the index. The
    // field has to be in that list: otherwise the index is one past the last editor.
    return editors_[static_cast<std::size_t>(at - order.begin())];
}

void TContactDialog::refresh()
{
    // Each pass starts from the contact as it came, so nothing of an earlier keystroke stays in
    // typed_, and what has no widget here keeps its value.
    typed_->copyFrom(*shown_);
    faults_.clear();
    notes_.clear();
    bool locatorTaken = true;
    for (std::size_t i = 0; i < editors_.size(); ++i) {
        const ContactField field = contactFields()[i];
        const FieldOutcome outcome = setContactField(*typed_, field, fromQt(editors_[i]->text()), log_);
        // Passing false clears the mark of an earlier pass, so the locator and district checks
        // below need only add marks.
        markInvalid(editors_[i], !outcome.taken());
        if (!outcome.taken())
            faults_.push_back(outcome.fault);
        else if (!outcome.note.empty())
            notes_.push_back(outcome.note);
        if (field == ContactField::locator)
            locatorTaken = outcome.taken();
    }
    setFlag(*typed_, cfDeleted, Deleted->isChecked());
    setFlag(*typed_, cfNonScoring, NonScoring->isChecked());
    setFlag(*typed_, cfBackpacker, Backpacker->isChecked());
    setFlag(*typed_, cfManualScore, ManualScore->isChecked());
    // Without the manual flag the spin box is not read, and its number does not reach the contact.
    if (ManualScore->isChecked())
        typed_->score = Score->value();

    // Asked once typed_ is complete, as the hints are worked out from it. The locator and district
    // faults it reports are marked and listed but not added to faults_, so they do not keep OK
    // from closing the dialog.
    const ContactHints found = contactHints(log_, *typed_, entry_);
    QStringList trouble;
    for (const std::string& fault : faults_)
        trouble << toQt(fault);
    if (!found.locatorFault.empty()) {
        markInvalid(editor(ContactField::locator), true);
        trouble << toQt(found.locatorFault);
    }
    if (!found.districtFault.empty()) {
        markInvalid(editor(ContactField::qth), true);
        trouble << toQt(found.districtFault);
    }
    for (const std::string& note : notes_)
        trouble << toQt(note);
    hints->setText(hintLines(found, locatorTaken).join(u'\n'));
    problems->setText(trouble.join(u'\n'));
}

void TContactDialog::accept()
{
    // Works faults_ out afresh, so that the decision rests on the fields as they stand.
    refresh();
    if (!faults_.empty()) {
        std::string why;
        for (const std::string& fault : faults_)
            why += (why.empty() ? "" : "\n") + fault;
        showMessage(why);
        return;
    }
    QDialog::accept();
}
