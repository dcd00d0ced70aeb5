#pragma once
// The names database editor. It works on the live database of the main window: each
// showing is one unit of editing that begins with a snapshot of the database and its file, and
// ends with OK (the selection handed back to the main window, the database saved), Cancel (the
// snapshot put back, file path included) or the close box (the user chooses between the two).
// The editing itself is in namesdb/database_editing.h; this window turns clicks into it.
#include "namesdb/database_editing.h"
#include "platform/file_writer.h"
#include "windows/names/names_dialog.h"

class QGroupBox;
class QListView;
class QPushButton;

namespace cyclora::namesdb::ui {

class PersonDialog;
class GroupDialog;
class GroupChoiceDialog;

class NamesEditor final : public NamesDialog {
    Q_OBJECT
public:
    static constexpr char windowName[] = "EditDBForm";

    explicit NamesEditor(session::Session& session, QWidget* parent = nullptr);
    ~NamesEditor() override;

    // The dialogs it opens, made once with it.
    PersonDialog& personDialog() { return *personDialog_; }
    GroupDialog& groupDialog() { return *groupDialog_; }
    GroupChoiceDialog& groupChoiceDialog() { return *groupChoiceDialog_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void beginEditing();
    void refillGroupList();
    void refreshPersonList();
    void updateGroupButtons();
    void setCaption();
    // After a whole-database change: first group, first person.
    void showFromTop();
    int groupIndex() const;
    PersonSet& currentPersons();
    PersonRecord placeholder() const;

    void showChosenGroup();
    void addNewGroup();
    void renameChosenGroup();
    void deleteChosenGroup();
    void addNewPerson();
    void editChosenPerson();
    void deleteChosenPersons();
    void moveChosenPersons();
    void copyChosenPersons();
    void moveOrCopy(bool move);
    void loadOtherDatabase();
    void saveDatabaseAs();
    void showSaveFailure(const QString& path, const platform::WriteResult& saved);
    void mergeOtherDatabase();
    void importOldFiles();
    void acceptEdits();
    void cancelEdits();

    DatabaseSnapshot snapshot_;
    bool closedByButton_ = false;

    session::GroupListModel* groups_ = nullptr;
    session::PersonListModel* persons_ = nullptr;
    QGroupBox* groupsFrame_ = nullptr;
    QGroupBox* personsFrame_ = nullptr;
    QListView* groupList_ = nullptr;
    QListView* personList_ = nullptr;
    QPushButton* renameGroupButton_ = nullptr;
    QPushButton* deleteGroupButton_ = nullptr;
    QPushButton* okButton_ = nullptr;

    // Children of this window.
    PersonDialog* personDialog_ = nullptr;
    GroupDialog* groupDialog_ = nullptr;
    GroupChoiceDialog* groupChoiceDialog_ = nullptr;
};

} // namespace cyclora::namesdb::ui
