/*
 * Edits one person's name, date of birth and sex, and hands the result back as a pipe-separated
 * record text. askNew and askEdit fill the controls, then run shows the dialog modally and builds
 * a record from the controls only when it is accepted. OK goes through acceptInput, which keeps
 * the dialog open while personNameProblem reports a problem; Cancel rejects at once. The two sex
 * buttons sit in an exclusive group that showSex releases for a moment, so that a record without a
 * sex letter can show both buttons unchecked.
 */
#include "windows/names/person_dialog.h"

#include "engine/date_text.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "platform/qt_dates.h"
#include "session/session.h"
#include "windows/desktop/input_habits.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cyclora::namesdb::ui {

namespace {
// Turns a UTF-8 literal into a QString for the captions, object names and tooltips below.
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

PersonDialog::PersonDialog(session::Session& session, QWidget* parent)
    : NamesDialog(session, windowName, QSize(249, 161), parent) {
    auto* label1 = new QLabel(s("Name"), this);
    label1->setObjectName(s("Label1"));
    label1->setGeometry(8, 8, 100, 16);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(s("Edit1"));
    nameEdit_->setAccessibleName(s("Name"));
    nameEdit_->setGeometry(8, 24, 233, 21);
    label1->setBuddy(nameEdit_);

    auto* label3 = new QLabel(s("Date of birth"), this);
    label3->setObjectName(s("Label3"));
    label3->setGeometry(8, 54, 100, 16);
    birthDateEdit_ = new QDateEdit(this);
    birthDateEdit_->setObjectName(s("NDate"));
    birthDateEdit_->setAccessibleName(s("Date of birth"));
    birthDateEdit_->setGeometry(8, 70, 113, 21);
    // A fixed English locale keeps the month abbreviation of "dd MMM yyyy" in English whatever the
    // system locale is, so a date shows as, for example, "05 Mar 1990".
    birthDateEdit_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    birthDateEdit_->setDisplayFormat(s("dd MMM yyyy"));
    birthDateEdit_->setCalendarPopup(true);
    birthDateEdit_->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    platform::selectSectionOnClick(*birthDateEdit_);
    platform::ignoreWheelUnlessFocused(*birthDateEdit_);
    label3->setBuddy(birthDateEdit_);

    male_ = new QRadioButton(s("Male"), this);
    male_->setObjectName(s("Male"));
    male_->setGeometry(144, 60, 97, 17);
    female_ = new QRadioButton(s("Female"), this);
    female_->setObjectName(s("Female"));
    female_->setGeometry(144, 80, 97, 17);
    // One excludes the other, and a click never unchecks; only a record without a sex letter
    // shows both unchecked (showSex).
    sexGroup_ = new QButtonGroup(this);
    sexGroup_->addButton(male_);
    sexGroup_->addButton(female_);

    auto* canxButton = new QPushButton(s("Cancel"), this);
    canxButton->setObjectName(s("CanxButton"));
    canxButton->setToolTip(s("Cancel changes and close form (ESC)"));
    canxButton->setGeometry(8, 128, 75, 25);
    // Cancel skips the name check and goes straight to reject, so run returns nothing.
    connect(canxButton, &QPushButton::clicked, this, &QDialog::reject);
    okButton_ = new QPushButton(s("OK"), this);
    okButton_->setObjectName(s("OkButton"));
    okButton_->setToolTip(s("Accept changes and close form"));
    okButton_->setGeometry(166, 128, 75, 25);
    okButton_->setDefault(true);
    // OK does not call accept directly; acceptInput checks the name first.
    connect(okButton_, &QPushButton::clicked, this, &PersonDialog::acceptInput);
    restorePosition();
}

std::optional<PersonRecord> PersonDialog::askNew() {
    setWindowTitle(s(" New profile"));
    nameEdit_->setText(s("New person"));
    // Today comes from the session's clock rather than from the system date directly.
    birthDateEdit_->setDate(session_.context().clock.today());
    showSex(QLatin1Char('M'));
    return run();
}

std::optional<PersonRecord> PersonDialog::askEdit(const PersonRecord& record) {
    setWindowTitle(s(" Edit profile"));
    const Person person(record);
    nameEdit_->setText(person.name().toString());
    // parseDateNumeric throws on a date text it cannot read; showSex comes after it inside the
    // try, so a bad date leaves the sex buttons as they were too.
    try {
        const engine::Date birth =
            engine::parseDateNumeric(person.dateText().toString().toStdString());
        birthDateEdit_->setDate(platform::fromSerial(birth));
        showSex(person.sex());
    } catch (const engine::DateConversionError& error) {
        // Date and sex keep what they showed before.
        session_.context().messages.showMessage(QString::fromStdString(error.what()));
    }
    // After a failed date the dialog still opens, with the name already filled in.
    return run();
}

void PersonDialog::showSex(QChar letter) {
    // An exclusive group keeps one button checked: it lets go only for a record without a letter.
    sexGroup_->setExclusive(false);
    male_->setChecked(letter == QLatin1Char('M'));
    female_->setChecked(letter == QLatin1Char('F'));
    sexGroup_->setExclusive(true);
}

std::optional<PersonRecord> PersonDialog::run() {
    // With focus on OK, Enter accepts the filled-in values at once.
    okButton_->setFocus();
    // Any ending other than Accepted, whether Cancel, Esc or the close box, gives no record.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return record();
}

PersonRecord PersonDialog::record() const {
    // Builds "name|numeric date" and appends "|M" or "|F" only when a button is checked. A record
    // shown with neither button checked therefore comes back with no third field.
    PersonRecord record = nameEdit_->text() + QLatin1Char('|') +
                          QString::fromStdString(engine::formatDateNumeric(
                              platform::toSerial(birthDateEdit_->date())));
    if (male_->isChecked())
        record += s("|M");
    else if (female_->isChecked())
        record += s("|F");
    return record;
}

void PersonDialog::acceptInput() {
    // A name the file would read back as something else is not taken.
    const NameProblem problem = personNameProblem(nameEdit_->text());
    // On a problem the message is shown and the dialog stays open with the name focused. The user
    // can fix the name or cancel.
    if (problem != NameProblem::None) {
        session_.context().messages.showMessage(nameProblemText(problem));
        nameEdit_->setFocus();
        return;
    }
    accept();
}

} // namespace cyclora::namesdb::ui
