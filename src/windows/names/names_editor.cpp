/*
 * Drives the names database editor: a list of groups, a list of the chosen group's persons, and
 * buttons that change the session's database in place through the namesdb functions. It gets input
 * through three child dialogs that it creates once. Each time the program shows the window,
 * beginEditing fills the lists from the session and takes a snapshot of the database and its file
 * path. Cancel restores that snapshot, and OK saves to the current file and tells the session
 * about the edit. Any other close compares the session with the snapshot and asks about saving
 * only when something changed. After each edit the lists are refreshed, a row is selected with
 * signals blocked, and the buttons are updated, in that order.
 */
#include "windows/names/names_editor.h"

#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb/old_database_import.h"
#include "platform/clock.h"
#include "platform/dialog_service.h"
#include "platform/message_service.h"
#include "session/name_list_models.h"
#include "session/session.h"
#include "windows/names/group_choice_dialog.h"
#include "windows/names/group_dialog.h"
#include "windows/names/icon_list.h"
#include "windows/names/person_dialog.h"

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

// No button is auto-default, so Enter goes to the single OK button made default, whichever button
// has the focus.
QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* hint,
                    QRect place) {
    auto* b = new QPushButton(s(caption), parent);
    b->setObjectName(s(name));
    b->setToolTip(s(hint));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

// The shared start of the load, save and merge requests: the program folder, a proposed file name,
// and the .rec filter and suffix.
platform::FileDialogRequest databaseFileRequest(const QString& programFolder,
                                                const QString& fileName) {
    platform::FileDialogRequest request;
    request.folder = programFolder;
    request.fileName = fileName;
    request.filter = s("Pulsenta DB (*.rec)");
    request.defaultSuffix = s("rec");
    return request;
}

} // namespace

NamesEditor::NamesEditor(session::Session& session, QWidget* parent)
    : NamesDialog(session, windowName, QSize(282, 376), parent) {
    setWindowTitle(s(" Names Database"));
    groups_ = new session::GroupListModel(session, this);
    persons_ = new session::PersonListModel(session, this);

    groupsFrame_ = new QGroupBox(this);
    groupsFrame_->setObjectName(s("GroupBox1"));
    groupsFrame_->setGeometry(8, 4, 266, 116);
    groupList_ = makeIconList(groupsFrame_, "GroupSel", s("Groups"),
                              QAbstractItemView::SingleSelection, groups_);
    groupList_->setToolTip(s("Available groups of profiles"));
    groupList_->setGeometry(8, 18, 170, 90);
    // Only the user's own moves reach showChosenGroup; selectRow blocks this signal, so code that
    // selects a group calls refreshPersonList itself.
    connect(groupList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &NamesEditor::showChosenGroup);
    // Double-clicking a group renames it, with the same fixed-group check as the Edit button.
    connect(groupList_, &QListView::doubleClicked, this, &NamesEditor::renameChosenGroup);
    auto* groupNewBtn =
        button(groupsFrame_, "GroupNewBtn", "New", "Create new group", {186, 18, 72, 25});
    renameGroupButton_ =
        button(groupsFrame_, "GroupEditBtn", "Edit", "Rename group", {186, 50, 72, 25});
    deleteGroupButton_ = button(groupsFrame_, "GroupDelBtn", "Delete",
                                "Delete group and all group's content", {186, 82, 72, 25});
    connect(groupNewBtn, &QPushButton::clicked, this, &NamesEditor::addNewGroup);
    connect(renameGroupButton_, &QPushButton::clicked, this, &NamesEditor::renameChosenGroup);
    connect(deleteGroupButton_, &QPushButton::clicked, this, &NamesEditor::deleteChosenGroup);

    personsFrame_ = new QGroupBox(this);
    personsFrame_->setObjectName(s("GroupBox2"));
    personsFrame_->setGeometry(8, 124, 266, 180);
    personList_ = makeIconList(personsFrame_, "NameSel", s("Persons"),
                               QAbstractItemView::ExtendedSelection, persons_);
    personList_->setToolTip(s("Profiles belong to selected group. Doubleclick to edit "));
    personList_->setGeometry(8, 18, 170, 154);
    connect(personList_, &QListView::doubleClicked, this, &NamesEditor::editChosenPerson);
    // Each row gives a person button's object name, caption, hint, top edge and the member run on
    // a click; all of these buttons share left edge 186 and the 72-by-25 size.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        int top;
        void (NamesEditor::*run)();
    } personButtons[] = {
        {"PersonNewBtn", "New", "Create new profile", 18, &NamesEditor::addNewPerson},
        {"PersonEditBtn", "Edit", "Edit profile", 50, &NamesEditor::editChosenPerson},
        {"PersonDelBtn", "Delete", "Delete selected profile(s)", 82,
         &NamesEditor::deleteChosenPersons},
        {"PersonMoveBtn", "Move To", "Move selected profile(s) to another group", 115,
         &NamesEditor::moveChosenPersons},
        {"PersonCopyBtn", "Copy To", "Copy selected profile(s) to another group", 147,
         &NamesEditor::copyChosenPersons},
    };
    for (const auto& row : personButtons) {
        QPushButton* b =
            button(personsFrame_, row.name, row.caption, row.hint, {186, row.top, 72, 25});
        connect(b, &QPushButton::clicked, this, row.run);
    }

    // The window's own buttons, in two rows of three, with full rectangles.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        QRect place;
        void (NamesEditor::*run)();
    } windowButtons[] = {
        {"LoadDBBtn", "Load DB", "Load names database from file", QRect(8, 312, 84, 25),
         &NamesEditor::loadOtherDatabase},
        {"MergeBtn", "Merge DB", "Merge selected names database with current one",
         QRect(99, 312, 84, 25), &NamesEditor::mergeOtherDatabase},
        {"CancelBtn", "Cancel", "Cancel all changes and close form", QRect(190, 312, 84, 25),
         &NamesEditor::cancelEdits},
        {"SaveDBBtn", "Save DB", "Save current names database to another file",
         QRect(8, 343, 84, 25), &NamesEditor::saveDatabaseAs},
        {"ImportBtn", "Import Old", "Import names database v2.20 or below", QRect(99, 343, 84, 25),
         &NamesEditor::importOldFiles},
        {"OKButton", "OK", "Save all changes and close form", QRect(190, 343, 84, 25),
         &NamesEditor::acceptEdits},
    };
    for (const auto& row : windowButtons) {
        QPushButton* b = button(this, row.name, row.caption, row.hint, row.place);
        connect(b, &QPushButton::clicked, this, row.run);
        // OK is found by its handler rather than by its place, so the table can be reordered; it
        // must stay in the table, because okButton_ is used right after the loop.
        if (row.run == &NamesEditor::acceptEdits)
            okButton_ = b;
    }
    okButton_->setDefault(true);

    // Made once as children of the editor and reused for every request.
    personDialog_ = new PersonDialog(session, this);
    groupDialog_ = new GroupDialog(session, this);
    groupChoiceDialog_ = new GroupChoiceDialog(session, this);
    restorePosition();
}

NamesEditor::~NamesEditor() = default;

// A database always holds two groups at least, and one of them is selected.
int NamesEditor::groupIndex() const { return std::max(0, currentRow(*groupList_)); }

// A reference into the session's database, so edits made through it change the database itself.
PersonSet& NamesEditor::currentPersons() { return session_.database().group(groupIndex()).persons; }

PersonRecord NamesEditor::placeholder() const {
    // A fresh record dated today by the session's clock, handed to the database calls that take
    // one; made per call, so the date is current.
    return newPersonRecord(session_.context().clock.today());
}

void NamesEditor::showEvent(QShowEvent* event) {
    NamesDialog::showEvent(event);
    // Spontaneous shows come from the window system, e.g. when a minimized window is restored;
    // only a show by the program starts a new editing session and snapshot.
    if (!event->spontaneous())
        beginEditing();
}

void NamesEditor::beginEditing() {
    refillGroupList();
    const int group = session_.groupIndex();
    // The session's group index is used only when it names an existing row; 7 with 5 groups falls
    // back to row 0.
    selectRow(*groupList_, group >= 0 && group < groups_->rowCount() ? group : 0);
    refreshPersonList();
    // Taken after the lists are filled and before any edit; Cancel restores this state, and
    // closeEvent compares the session with it.
    snapshot_ = {session_.database(), session_.databaseFile()};
    // A negative person index in the session becomes row 0.
    selectRow(*personList_, std::max(0, session_.personIndex()));
    updateGroupButtons();
    setCaption();
    // Reset so that a close by the title bar goes through the question in closeEvent.
    closedByButton_ = false;
    okButton_->setFocus();
}

void NamesEditor::refillGroupList() { groups_->refill(); }

void NamesEditor::refreshPersonList() {
    persons_->showGroup(groupIndex());
    // The frame titles carry the model counts, e.g. " Groups [3] " and " Persons [12] ".
    groupsFrame_->setTitle(s(" Groups [%1] ").arg(groups_->rowCount()));
    personsFrame_->setTitle(s(" Persons [%1] ").arg(persons_->rowCount()));
}

void NamesEditor::updateGroupButtons() {
    // Fixed groups can neither be renamed nor deleted, so both buttons follow the current group.
    const bool changeable = !isFixedGroup(groupIndex());
    renameGroupButton_->setEnabled(changeable);
    deleteGroupButton_->setEnabled(changeable);
}

void NamesEditor::setCaption() {
    setWindowTitle(s(" Names Database - ") + QFileInfo(session_.databaseFile()).fileName());
}

// Used after the database has been replaced or extended from files, when the earlier rows may no
// longer stand for the same groups.
void NamesEditor::showFromTop() {
    refillGroupList();
    selectRow(*groupList_, 0);
    refreshPersonList();
    selectRow(*personList_, 0);
    updateGroupButtons();
}

void NamesEditor::showChosenGroup() {
    refreshPersonList();
    // A group change focuses that group's first person.
    selectRow(*personList_, 0);
    updateGroupButtons();
}

void NamesEditor::addNewGroup() {
    const std::optional<QString> name = groupDialog_->askNew();
    // Focus returns to OK after every dialog, whether or not it was cancelled.
    okButton_->setFocus();
    if (!name)
        return;
    const qsizetype added = addGroup(session_.database(), *name, placeholder());
    // addGroup returns the new group's row; that row is selected once the list is refilled.
    if (added < 0)
        return; // a group of that name exists: refused without a word
    refillGroupList();
    selectRow(*groupList_, static_cast<int>(added));
    refreshPersonList();
    selectRow(*personList_, 0);
    updateGroupButtons();
}

void NamesEditor::renameChosenGroup() {
    const int group = groupIndex();
    if (isFixedGroup(group))
        return;
    const std::optional<QString> name =
        groupDialog_->askRename(session_.database().group(group).name);
    okButton_->setFocus();
    if (name && renameGroup(session_.database(), group, *name)) {
        refillGroupList();
        // The list is refilled for the new name, and the same index is selected again.
        selectRow(*groupList_, group);
    }
}

void NamesEditor::deleteChosenGroup() {
    const int group = groupIndex();
    if (isFixedGroup(group))
        return;
    const platform::MessageAnswer answer = session_.context().messages.ask(
        s("All group's content will be lost"), s("Delete group?"),
        platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
    // Any answer but Yes, Cancel included, keeps the group; so does a delete that deleteGroup
    // refuses.
    if (answer != platform::MessageAnswer::Yes || !deleteGroup(session_.database(), group))
        return;
    refillGroupList();
    // The group above the deleted one becomes current.
    selectRow(*groupList_, group - 1);
    refreshPersonList();
    updateGroupButtons();
    selectRow(*personList_, 0);
}

void NamesEditor::addNewPerson() {
    const std::optional<PersonRecord> record = personDialog_->askNew();
    okButton_->setFocus();
    if (!record)
        return;
    // Index -1 adds the record; putPerson returns the row the record ended up in, and that row is
    // focused.
    const qsizetype at = putPerson(currentPersons(), -1, *record);
    refreshPersonList();
    selectRow(*personList_, static_cast<int>(at));
}

void NamesEditor::editChosenPerson() {
    const int focused = currentRow(*personList_);
    // Returns when no row is focused or the row lies past the group's size.
    if (focused < 0 || focused >= currentPersons().size())
        return;
    const std::optional<PersonRecord> record =
        personDialog_->askEdit(currentPersons().at(focused).record());
    okButton_->setFocus();
    if (!record)
        return;
    // The edited record replaces the one at the focused row, and focus follows it to the row
    // putPerson returns.
    const qsizetype at = putPerson(currentPersons(), focused, *record);
    refreshPersonList();
    selectRow(*personList_, static_cast<int>(at));
}

void NamesEditor::deleteChosenPersons() {
    // Every selected row is deleted; the focused row (0 when there is none) is passed along, and
    // deletePersons returns the row to focus next.
    const qsizetype focus = deletePersons(currentPersons(), selectedRows(*personList_),
                                          std::max(0, currentRow(*personList_)), placeholder());
    refreshPersonList();
    selectRow(*personList_, static_cast<int>(focus));
}

void NamesEditor::moveChosenPersons() { moveOrCopy(true); }

void NamesEditor::copyChosenPersons() { moveOrCopy(false); }

void NamesEditor::moveOrCopy(bool move) {
    const int group = groupIndex();
    const std::optional<int> target = groupChoiceDialog_->chooseTarget(
        move ? GroupChoiceDialog::Mode::Move : GroupChoiceDialog::Mode::Copy, group);
    okButton_->setFocus();
    if (!target)
        return;
    NamesDatabase& database = session_.database();
    PersonSet& source = database.group(group).persons;
    PersonSet& into = database.group(*target).persons;
    if (!move) {
        // Copying leaves the shown group unchanged, so its list needs no refresh.
        copyPersons(source, selectedRows(*personList_), into);
        return;
    }
    // Moving takes the rows out of the shown group, so the list is refreshed and focus goes to the
    // row movePersons returns.
    const qsizetype focus = movePersons(source, selectedRows(*personList_),
                                        std::max(0, currentRow(*personList_)), into, placeholder());
    refreshPersonList();
    selectRow(*personList_, static_cast<int>(focus));
}

void NamesEditor::loadOtherDatabase() {
    platform::FileDialogRequest request =
        databaseFileRequest(session_.context().programFolder, session_.databaseFile());
    request.caption = s("Load names database");
    const std::optional<QString> chosen = session_.context().dialogs.openFileName(request);
    if (!chosen || !databaseFileExists(*chosen))
        return;
    // A full copy is kept so that a refused load can be undone.
    NamesDatabase previous = session_.database();
    const LoadResult loaded = loadDatabase(session_.database(), *chosen, session_.context().clock);
    if (loaded.outcome == LoadOutcome::Refused) {
        // Never current, so never overwritten by OK: the database and its file stay as they were.
        session_.database() = std::move(previous);
        session_.context().messages.showMessage(
            s("Could not load Names Database %1: %2\nThe file is left as it is")
                .arg(QDir::toNativeSeparators(*chosen), loaded.reason));
        return;
    }
    // A load that succeeds may still carry a message, which is shown before the lists are rebuilt.
    if (!loaded.message.isEmpty())
        session_.context().messages.showMessage(loaded.message);
    showFromTop();
    // The file becomes current only after a successful load, so OK saves to it from then on.
    session_.setDatabaseFile(*chosen);
    setCaption();
}

void NamesEditor::saveDatabaseAs() {
    platform::FileDialogRequest request =
        databaseFileRequest(session_.context().programFolder, session_.databaseFile());
    request.caption = s("Save names database");
    // An existing file is replaced without a question: its contents stay as its backup.
    request.confirmOverwrite = false;
    const std::optional<QString> chosen = session_.context().dialogs.saveFileName(request);
    if (!chosen)
        return;
    // After a failed save the current file and the caption stay as they were, so OK still saves to
    // the previous file.
    if (const platform::WriteResult saved = saveDatabase(session_.database(), *chosen); !saved) {
        showSaveFailure(*chosen, saved);
        return;
    }
    session_.setDatabaseFile(*chosen);
    setCaption();
}

void NamesEditor::showSaveFailure(const QString& path, const platform::WriteResult& saved) {
    session_.context().messages.showMessage(s("Could not save Names Database ") +
                                            QDir::toNativeSeparators(path) + s("\n") +
                                            saved.error);
}

void NamesEditor::mergeOtherDatabase() {
    platform::FileDialogRequest request =
        databaseFileRequest(session_.context().programFolder, QString());
    request.caption = s("Merge names database");
    const std::optional<QString> chosen = session_.context().dialogs.openFileName(request);
    if (!chosen || !databaseFileExists(*chosen))
        return;
    mergeDatabaseFile(session_.database(), *chosen, session_.context().clock);
    // The lists restart at the top, since merging may change the groups' rows.
    showFromTop();
}

void NamesEditor::importOldFiles() {
    platform::FileDialogRequest request;
    request.caption = s("Import old names database");
    request.folder = session_.context().programFolder;
    // Either old file, or any name typed in their folder: the import works on the folder, and a
    // folder may hold only celebr.rec.
    request.filter = s("Old Name Database (persons.rec celebr.rec)");
    request.mustExist = false;
    const std::optional<QString> chosen = session_.context().dialogs.openFileName(request);
    if (chosen) {
        const QFileInfo picked(*chosen);
        // A chosen folder is used as it is; a file name, existing or typed, gives its folder, so
        // "old/persons.rec" gives "old".
        const QString folder = picked.isDir() ? picked.absoluteFilePath() : picked.absolutePath();
        const OldImportResult result = importOldDatabase(session_.database(), folder);
        // An error is shown in place of the no-files message; with neither, the import shows only
        // in the rebuilt lists.
        if (!result.error.isEmpty())
            session_.context().messages.showMessage(result.error);
        else if (result.filesRead == 0)
            session_.context().messages.showMessage(
                s("There is no persons.rec or celebr.rec in ") + QDir::toNativeSeparators(folder) +
                s("."));
    }
    // This also runs after a cancelled file dialog, which returns the lists to the first group and
    // person.
    showFromTop();
}

void NamesEditor::acceptEdits() {
    // Group and person are read before accept hides the window and before the session is told, so
    // that selectPerson can restore them.
    const int group = groupIndex();
    const int person = std::max(0, currentRow(*personList_));
    // A failed save is reported, yet the window still closes and the edits stay in the session.
    if (const platform::WriteResult saved =
            saveDatabase(session_.database(), session_.databaseFile());
        !saved)
        showSaveFailure(session_.databaseFile(), saved);
    // Set before accept, so closeEvent lets through any close request that arrives while the
    // window goes.
    closedByButton_ = true;
    accept();
    // Told once the window is hidden, so its own lists do not lay out the new database again.
    session_.databaseEdited();
    session_.selectPerson(group, person);
}

void NamesEditor::cancelEdits() {
    QString path;
    // The snapshot puts back the database and returns the file path it held, which becomes current
    // again.
    snapshot_.restore(session_.database(), path);
    session_.setDatabaseFile(path);
    // The session is told about the restore as well, since a load or import may have changed the
    // database and its file.
    session_.databaseEdited();
    closedByButton_ = true;
    reject();
}

void NamesEditor::closeEvent(QCloseEvent* event) {
    // Closes made by the buttons, and requests that reach a window already hidden, pass without a
    // question.
    if (closedByButton_ || !isVisible()) {
        event->accept();
        return;
    }
    // The request is ignored, and each branch below closes through acceptEdits or cancelEdits,
    // which end the dialog themselves.
    event->ignore();
    // Nothing to lose: no question, the window just closes.
    if (session_.database() == snapshot_.database && session_.databaseFile() == snapshot_.path) {
        cancelEdits();
        return;
    }
    // Yes saves, No restores the snapshot, and Cancel or dismissing the box keeps the editor open.
    switch (session_.context().messages.ask(s("Close Names Database"), s("Save changes?"),
                                            platform::MessageButtons::YesNoCancel,
                                            platform::MessageIcon::Question)) {
    case platform::MessageAnswer::Yes: acceptEdits(); break;
    case platform::MessageAnswer::No: cancelEdits(); break;
    default: break; // editing goes on
    }
}

} // namespace cyclora::namesdb::ui
