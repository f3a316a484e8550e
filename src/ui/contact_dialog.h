#pragma once
// The dialog in which the user edits one contact of a contest or types a new
// one: its fields under the grid's column captions, its flags, a score set by
// hand, and beside them, at every key typed, what the contact would be in its
// contest: its country, its distance and bearing, the earlier contact it would
// duplicate and the multipliers it would bring. A value its field cannot take,
// an invalid locator and an unknown district are marked as they are typed; OK
// with a value refused says why and does not close.

#include "ui/core.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TContactDialog : public QDialog {
    Q_OBJECT
public:
    TContactDialog(QWidget* owner, contest& log);
    ~TContactDialog() override;

    // Shows contact for editing as entry `entry` of the contest (an index of
    // contactAt), or as a new contact when entry is -1.
    void showContact(const contest_contact& contact, int entry);
    // The contact as the fields now hold it: every value taken set through
    // setContactField.
    const contest_contact& contact() const { return *typed_; }
    // Why values were refused, and what was cut to fit the contest file, as the
    // fields now hold them.
    const std::vector<std::string>& faults() const { return faults_; }
    const std::vector<std::string>& notes() const { return notes_; }

    QLineEdit* editor(ContactField field) const;

    QCheckBox* Deleted;
    QCheckBox* NonScoring;
    QCheckBox* Backpacker;
    QCheckBox* ManualScore;
    QSpinBox* Score;
    QLabel* hints;    // what the contact would be in its contest
    QLabel* problems; // the values refused, the locator or district not known,
                      // the values cut
    QPushButton* Button1;
    QPushButton* Button2;

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The focus where typing starts, the field's text selected so that typing replaces it.
    void startTyping();
    // Takes the fields into the contact and shows its hints and problems afresh.
    void refresh();

    contest& log_;
    int entry_ = -1;
    std::unique_ptr<contest_contact> shown_; // the contact as it came, under what is typed
    std::unique_ptr<contest_contact> typed_;
    std::vector<QLineEdit*> editors_; // in the order of contactFields()
    std::vector<std::string> faults_;
    std::vector<std::string> notes_;
};
