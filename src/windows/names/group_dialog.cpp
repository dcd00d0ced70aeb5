/*
 * Builds the small fixed-size dialog that asks for a group name, both for a new group and for
 * renaming one. askNew and askRename only set the title and the starting text, then share run,
 * which executes the dialog modally and returns the text. OK is wired to acceptInput rather than
 * accept, so a name that groupNameProblem objects to keeps the dialog open with a message. Only a
 * name without such a problem is returned.
 */
#include "windows/names/group_dialog.h"

#include "namesdb/person_record.h"
#include "platform/message_service.h"
#include "session/session.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace cyclora::namesdb::ui {

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

GroupDialog::GroupDialog(session::Session& session, QWidget* parent)
    : NamesDialog(session, windowName, QSize(249, 105), parent) {
    auto* groupBox1 = new QGroupBox(s(" Group Name "), this);
    groupBox1->setObjectName(s("GroupBox1"));
    groupBox1->setGeometry(8, 4, 233, 57);
    nameEdit_ = new QLineEdit(groupBox1);
    nameEdit_->setObjectName(s("Edit1"));
    nameEdit_->setAccessibleName(s("Group Name"));
    nameEdit_->setGeometry(10, 22, 213, 21);

    auto* canxButton = new QPushButton(s("Cancel"), this);
    canxButton->setObjectName(s("CanxButton"));
    canxButton->setToolTip(s("Cancel changes and close form (ESC)"));
    canxButton->setGeometry(8, 72, 75, 25);
    connect(canxButton, &QPushButton::clicked, this, &QDialog::reject);
    okButton_ = new QPushButton(s("OK"), this);
    okButton_->setObjectName(s("OkButton"));
    okButton_->setToolTip(s("Accept changes and close form"));
    okButton_->setGeometry(166, 72, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &GroupDialog::acceptInput);
    restorePosition();
}

std::optional<QString> GroupDialog::askNew() {
    setWindowTitle(s(" New group"));
    // The proposed name is set on every call, because the dialog object is kept by its parent and
    // reused for later requests.
    nameEdit_->setText(s("New group"));
    return run();
}

std::optional<QString> GroupDialog::askRename(const QString& name) {
    setWindowTitle(s(" Edit group"));
    nameEdit_->setText(name);
    return run();
}

std::optional<QString> GroupDialog::run() {
    // The whole text is selected, so the first key typed replaces the proposed or present name.
    nameEdit_->selectAll();
    nameEdit_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is read after exec returns; the line edit lives as long as the dialog, so it still
    // holds what was typed.
    return nameEdit_->text();
}

void GroupDialog::acceptInput() {
    const NameProblem problem = groupNameProblem(nameEdit_->text());
    if (problem != NameProblem::None) {
        // The dialog stays open with the text as typed, so it can be corrected; Cancel still
        // leaves without a name.
        session_.context().messages.showMessage(nameProblemText(problem));
        return;
    }
    accept();
}

} // namespace cyclora::namesdb::ui
