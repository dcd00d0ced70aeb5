/*
 * The names database editor: lists groups and the selected group's persons over the shared
 * database, and turns each button into an edit of it. Every edit goes straight into
 * state_.namesDatabase(), so each handler then refills the group model, reloads the persons model,
 * selects a row and updates the group buttons, in that order. FormActivate runs whenever the
 * program shows the dialog and snapshots the database and file name; Cancel restores that snapshot
 * and OK saves to the current file. Closing through the window frame asks whether to save and
 * passes the answer to OK or Cancel.
 */
#include "namesdb/ui/edit_db_form.h"

#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb/old_database_import.h"
#include "namesdb/ui/icon_list.h"
#include "namesdb/ui/new_group_form.h"
#include "namesdb/ui/new_pers_form.h"
#include "namesdb/ui/select_group_form.h"
#include "platform/clock.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"
#include "shared_state/shared_state.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

namespace cyclora::namesdb::ui {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Without autoDefault a focused button does not take Enter, so Enter stays with OK, which is made
// the default button below.
QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* hint,
                    QRect place) {
    auto* b = new QPushButton(s(caption), parent);
    b->setObjectName(s(name));
    b->setToolTip(s(hint));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

platform::FileDialogRequest databaseFileRequest(const QString& programFolder,
                                                const QString& fileName) {
    platform::FileDialogRequest request;
    request.folder = programFolder;
    request.fileName = fileName;
    // With the default suffix a name typed without one is saved as "<name>.rec".
    request.filter = s("Pulsenta DB (*.rec)");
    request.defaultSuffix = s("rec");
    return request;
}

} // namespace

TEditDBForm::TEditDBForm(shared::SharedState& state, QWidget* parent)
    : NamesDialog(state, s("EditDBForm"), QSize(282, 376), parent) {
    setWindowTitle(s(" Names Database"));
    NamesDatabase& database = state.namesDatabase();
    groups_ = new GroupListModel(database, state.smallWeather(), this);
    persons_ = new PersonListModel(database, state.smallWeather(), this);

    groupBox1_ = new QGroupBox(this);
    groupBox1_->setObjectName(s("GroupBox1"));
    groupBox1_->setGeometry(8, 4, 266, 116);
    groupSel_ = makeIconList(groupBox1_, "GroupSel", s("Groups"),
                             QAbstractItemView::SingleSelection, groups_);
    groupSel_->setToolTip(s("Available groups of profiles"));
    groupSel_->setGeometry(8, 18, 170, 90);
    // currentRowChanged fires for keyboard moves as well as clicks, so the persons list always
    // follows the current group.
    connect(groupSel_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TEditDBForm::GroupSelClick);
    // Double-clicking a group acts as Edit, which does nothing on a fixed group.
    connect(groupSel_, &QListView::doubleClicked, this, &TEditDBForm::GroupEditBtnClick);
    auto* groupNewBtn =
        button(groupBox1_, "GroupNewBtn", "New", "Create new group", {186, 18, 72, 25});
    groupEditBtn_ = button(groupBox1_, "GroupEditBtn", "Edit", "Rename group", {186, 50, 72, 25});
    groupDelBtn_ = button(groupBox1_, "GroupDelBtn", "Delete",
                          "Delete group and all group's content", {186, 82, 72, 25});
    connect(groupNewBtn, &QPushButton::clicked, this, &TEditDBForm::GroupNewBtnClick);
    connect(groupEditBtn_, &QPushButton::clicked, this, &TEditDBForm::GroupEditBtnClick);
    connect(groupDelBtn_, &QPushButton::clicked, this, &TEditDBForm::GroupDelBtnClick);

    groupBox2_ = new QGroupBox(this);
    groupBox2_->setObjectName(s("GroupBox2"));
    groupBox2_->setGeometry(8, 124, 266, 180);
    nameSel_ = makeIconList(groupBox2_, "NameSel", s("Persons"),
                            QAbstractItemView::ExtendedSelection, persons_);
    nameSel_->setToolTip(s("Profiles belong to selected group. Doubleclick to edit "));
    nameSel_->setGeometry(8, 18, 170, 154);
    connect(nameSel_, &QListView::doubleClicked, this, &TEditDBForm::PersonEditBtnClick);
    // Buttons stacked down the right of the persons box; each row connects its clicked signal
    // through the member pointer it holds.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        int top;
        void (TEditDBForm::*run)();
    } personButtons[] = {
        {"PersonNewBtn", "New", "Create new profile", 18, &TEditDBForm::PersonNewBtnClick},
        {"PersonEditBtn", "Edit", "Edit profile", 50, &TEditDBForm::PersonEditBtnClick},
        {"PersonDelBtn", "Delete", "Delete selected profile(s)", 82,
         &TEditDBForm::PersonDelBtnClick},
        {"PersonMoveBtn", "Move To", "Move selected profile(s) to another group", 115,
         &TEditDBForm::PersonMoveBtnClick},
        {"PersonCopyBtn", "Copy To", "Copy selected profile(s) to another group", 147,
         &TEditDBForm::PersonCopyBtnClick},
    };
    for (const auto& row : personButtons) {
        QPushButton* b =
            button(groupBox2_, row.name, row.caption, row.hint, {186, row.top, 72, 25});
        connect(b, &QPushButton::clicked, this, row.run);
    }

    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        QRect place;
        void (TEditDBForm::*run)();
    } windowButtons[] = {
        {"LoadDBBtn", "Load DB", "Load names database from file", QRect(8, 312, 84, 25),
         &TEditDBForm::LoadDBBtnClick},
        {"MergeBtn", "Merge DB", "Merge selected names database with current one",
         QRect(99, 312, 84, 25), &TEditDBForm::MergeBtnClick},
        {"CancelBtn", "Cancel", "Cancel all changes and close form", QRect(190, 312, 84, 25),
         &TEditDBForm::CancelBtnClick},
        {"SaveDBBtn", "Save DB", "Save current names database to another file",
         QRect(8, 343, 84, 25), &TEditDBForm::SaveDBBtnClick},
        {"ImportBtn", "Import Old", "Import names database v2.20 or below", QRect(99, 343, 84, 25),
         &TEditDBForm::ImportBtnClick},
        {"OKButton", "OK", "Save all changes and close form", QRect(190, 343, 84, 25),
         &TEditDBForm::OKButtonClick},
    };
    for (const auto& row : windowButtons) {
        QPushButton* b = button(this, row.name, row.caption, row.hint, row.place);
        connect(b, &QPushButton::clicked, this, row.run);
        // okButton_ is found by its handler, so this table must keep an OKButtonClick row: the
        // next statement uses okButton_.
        if (row.run == &TEditDBForm::OKButtonClick)
            okButton_ = b;
    }
    okButton_->setDefault(true);

    // The three sub-dialogs are made once and asked again on each use.
    newPersForm_ = std::make_unique<TNewPersForm>(state, this);
    newGroupForm_ = std::make_unique<TNewGroupForm>(state, this);
    selectGroupForm_ = std::make_unique<TSelectGroupForm>(state, this);
    restorePosition();
}

TEditDBForm::~TEditDBForm() = default;

// A database always holds two groups at least, and one of them is selected.
int TEditDBForm::groupIndex() const { return std::max(0, currentRow(*groupSel_)); }

// Looked up anew on each call, from whichever group is currently selected.
PersonSet& TEditDBForm::currentPersons() {
    return state_.namesDatabase().group(groupIndex()).persons;
}

// Dated by the context clock; the delete and move helpers use it to refill a group they leave
// empty.
PersonRecord TEditDBForm::placeholder() const {
    return newPersonRecord(state_.context().clock.today());
}

void TEditDBForm::showEvent(QShowEvent* event) {
    NamesDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // skipping them keeps the edits and the snapshot made when the program opened the dialog.
    if (!event->spontaneous())
        FormActivate();
}

void TEditDBForm::FormActivate() {
    refillGroupList();
    const int group = state_.selectedGroupIndex();
    // A stored group index outside the list falls back to the first group.
    selectRow(*groupSel_, group >= 0 && group < groups_->rowCount() ? group : 0);
    refreshPersonList();
    // Taken once the lists show the state as it was and before any edit, so Cancel returns to
    // exactly this database and file name.
    snapshot_ = {state_.namesDatabase(), state_.dbFileName()};
    selectRow(*nameSel_, std::max(0, state_.selectedPersonIndex()));
    updateGroupButtons();
    setCaption();
    // Reset so that a later close through the frame asks about saving again.
    closedByButton_ = false;
    okButton_->setFocus();
}

void TEditDBForm::refillGroupList() { groups_->refill(); }

void TEditDBForm::refreshPersonList() {
    persons_->showGroup(groupIndex());
    // The box titles carry the counts, for example " Groups [3] " and " Persons [12] ".
    groupBox1_->setTitle(s(" Groups [%1] ").arg(groups_->rowCount()));
    groupBox2_->setTitle(s(" Persons [%1] ").arg(persons_->rowCount()));
}

void TEditDBForm::updateGroupButtons() {
    // Fixed groups can be neither renamed nor deleted; the handlers check again because a
    // double-click reaches them without the buttons.
    const bool changeable = !isFixedGroup(groupIndex());
    groupEditBtn_->setEnabled(changeable);
    groupDelBtn_->setEnabled(changeable);
}

void TEditDBForm::setCaption() {
    setWindowTitle(s(" Names Database - ") + QFileInfo(state_.dbFileName()).fileName());
}

// After a load, merge or import the database may be wholly different, so the first group and its
// first person are selected.
void TEditDBForm::showFromTop() {
    refillGroupList();
    selectRow(*groupSel_, 0);
    refreshPersonList();
    selectRow(*nameSel_, 0);
    updateGroupButtons();
}

void TEditDBForm::GroupSelClick() {
    refreshPersonList();
    selectRow(*nameSel_, 0);
    updateGroupButtons();
}

void TEditDBForm::GroupNewBtnClick() {
    const std::optional<QString> name = newGroupForm_->askNew();
    okButton_->setFocus();
    if (!name)
        return;
    // addGroup gives the new group's row, which is selected next, or a negative value.
    const qsizetype added = addGroup(state_.namesDatabase(), *name, placeholder());
    if (added < 0)
        return; // a group of that name exists: refused without a word
    refillGroupList();
    selectRow(*groupSel_, static_cast<int>(added));
    refreshPersonList();
    selectRow(*nameSel_, 0);
    updateGroupButtons();
}

void TEditDBForm::GroupEditBtnClick() {
    const int group = groupIndex();
    if (isFixedGroup(group))
        return;
    const std::optional<QString> name =
        newGroupForm_->askRename(state_.namesDatabase().group(group).name);
    okButton_->setFocus();
    // When renameGroup refuses the name, the lists are left untouched.
    if (name && renameGroup(state_.namesDatabase(), group, *name)) {
        refillGroupList();
        selectRow(*groupSel_, group);
    }
}

void TEditDBForm::GroupDelBtnClick() {
    const int group = groupIndex();
    if (isFixedGroup(group))
        return;
    const platform::MessageAnswer answer = state_.context().messages.ask(
        s("All group's content will be lost"), s("Delete group?"),
        platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
    // Only Yes deletes; No and Cancel both leave the group as it is.
    if (answer != platform::MessageAnswer::Yes || !deleteGroup(state_.namesDatabase(), group))
        return;
    refillGroupList();
    // The group before the deleted one becomes current.
    selectRow(*groupSel_, group - 1);
    refreshPersonList();
    updateGroupButtons();
    selectRow(*nameSel_, 0);
}

void TEditDBForm::PersonNewBtnClick() {
    const std::optional<PersonRecord> record = newPersForm_->askNew();
    okButton_->setFocus();
    if (!record)
        return;
    // A position of -1 adds a new person; putPerson returns the row the record ends up at, which
    // is then selected.
    const qsizetype at = putPerson(currentPersons(), -1, *record);
    refreshPersonList();
    selectRow(*nameSel_, static_cast<int>(at));
}

void TEditDBForm::PersonEditBtnClick() {
    const int focused = currentRow(*nameSel_);
    // The current row is -1 when nothing is current, and the list may be empty.
    if (focused < 0 || focused >= currentPersons().size())
        return;
    const std::optional<PersonRecord> record = newPersForm_->askEdit(currentPersons().at(focused));
    okButton_->setFocus();
    if (!record)
        return;
    const qsizetype at = putPerson(currentPersons(), focused, *record);
    refreshPersonList();
    selectRow(*nameSel_, static_cast<int>(at));
}

void TEditDBForm::PersonDelBtnClick() {
    // deletePersons takes the selected rows and the current one and returns the row to focus
    // afterwards, refilling an emptied group with the placeholder.
    const qsizetype focus = deletePersons(currentPersons(), selectedRows(*nameSel_),
                                          std::max(0, currentRow(*nameSel_)), placeholder());
    refreshPersonList();
    selectRow(*nameSel_, static_cast<int>(focus));
}

void TEditDBForm::PersonMoveBtnClick() { moveOrCopy(true); }

void TEditDBForm::PersonCopyBtnClick() { moveOrCopy(false); }

void TEditDBForm::moveOrCopy(bool move) {
    const int group = groupIndex();
    const std::optional<int> target = selectGroupForm_->chooseTarget(
        move ? TSelectGroupForm::Mode::Move : TSelectGroupForm::Mode::Copy, group);
    okButton_->setFocus();
    if (!target)
        return;
    NamesDatabase& database = state_.namesDatabase();
    PersonSet& source = database.group(group).persons;
    PersonSet& into = database.group(*target).persons;
    if (!move) {
        // A copy leaves the source group unchanged, so its list needs no refresh.
        copyPersons(source, selectedRows(*nameSel_), into);
        return;
    }
    // A move may empty the source group, which then gets the placeholder; the returned row is
    // selected in the refreshed list.
    const qsizetype focus = movePersons(source, selectedRows(*nameSel_),
                                        std::max(0, currentRow(*nameSel_)), into, placeholder());
    refreshPersonList();
    selectRow(*nameSel_, static_cast<int>(focus));
}

void TEditDBForm::LoadDBBtnClick() {
    platform::FileDialogRequest request =
        databaseFileRequest(state_.context().programFolder, state_.dbFileName());
    request.caption = s("Load names database");
    const std::optional<QString> chosen = state_.context().dialogs.openFileName(request);
    // A cancelled dialog or a file that is not there changes nothing, the current file name
    // included.
    if (!chosen || !databaseFileExists(*chosen))
        return;
    loadDatabase(state_.namesDatabase(), *chosen, state_.context().messages,
                 state_.context().clock);
    // The lists are refilled before the chosen file becomes the current one and the caption
    // follows it.
    showFromTop();
    state_.setDbFileName(*chosen);
    setCaption();
}

void TEditDBForm::SaveDBBtnClick() {
    platform::FileDialogRequest request =
        databaseFileRequest(state_.context().programFolder, state_.dbFileName());
    request.caption = s("Save names database");
    const std::optional<QString> chosen = state_.context().dialogs.saveFileName(request);
    if (!chosen)
        return;
    // On failure the current file name stays as it was, so OK still saves to the old file.
    if (!saveDatabase(state_.namesDatabase(), *chosen)) {
        state_.context().messages.showMessage(s("Could not save Names Database ") +
                                              QDir::toNativeSeparators(*chosen));
        return;
    }
    state_.setDbFileName(*chosen);
    setCaption();
}

void TEditDBForm::MergeBtnClick() {
    platform::FileDialogRequest request =
        databaseFileRequest(state_.context().programFolder, QString());
    request.caption = s("Merge names database");
    const std::optional<QString> chosen = state_.context().dialogs.openFileName(request);
    if (!chosen || !databaseFileExists(*chosen))
        return;
    // Records are merged into the current database; the current file name stays the same.
    mergeDatabaseFile(state_.namesDatabase(), *chosen, state_.context().clock);
    showFromTop();
}

void TEditDBForm::ImportBtnClick() {
    platform::FileDialogRequest request;
    request.caption = s("Import old names database");
    request.folder = state_.context().programFolder;
    request.filter = s("Old Name Database (persons.rec)");
    const std::optional<QString> chosen = state_.context().dialogs.openFileName(request);
    if (chosen) {
        // Only the chosen file's folder is passed: importOldDatabase looks there for both old
        // files whatever their letter case.
        const OldImportResult result =
            importOldDatabase(state_.namesDatabase(), QFileInfo(*chosen).absolutePath());
        if (!result.error.isEmpty())
            state_.context().messages.showMessage(result.error);
    }
    // Runs even when the dialog was cancelled, so the selection goes back to the first group and
    // person.
    showFromTop();
}

void TEditDBForm::OKButtonClick() {
    // The selection is stored before saving, and the dialog closes even when saving fails, after
    // the message.
    state_.selectPerson(groupIndex(), std::max(0, currentRow(*nameSel_)));
    if (!saveDatabase(state_.namesDatabase(), state_.dbFileName()))
        state_.context().messages.showMessage(s("Could not save Names Database ") +
                                              QDir::toNativeSeparators(state_.dbFileName()));
    closedByButton_ = true;
    accept();
}

void TEditDBForm::CancelBtnClick() {
    QString path;
    // restore also gives back the file name, so a database loaded with Load DB is undone along
    // with the edits.
    snapshot_.restore(state_.namesDatabase(), path);
    state_.setDbFileName(path);
    closedByButton_ = true;
    reject();
}

void TEditDBForm::closeEvent(QCloseEvent* event) {
    // OK and Cancel set closedByButton_ before accept or reject, so the close they cause passes
    // without asking again.
    if (closedByButton_ || !isVisible()) {
        event->accept();
        return;
    }
    // Ignored first: a Yes or No answer closes the dialog through OK or Cancel, and Cancel in the
    // box keeps it open.
    event->ignore();
    switch (state_.context().messages.ask(s("Close Names Database"), s("Save changes?"),
                                          platform::MessageButtons::YesNoCancel,
                                          platform::MessageIcon::Question)) {
    case platform::MessageAnswer::Yes: OKButtonClick(); break;
    case platform::MessageAnswer::No: CancelBtnClick(); break;
    default: break; // editing goes on
    }
}

} // namespace cyclora::namesdb::ui
