#pragma once
// TEditDBForm, the names database editor. It works on the live database of the main window: each
// showing is one unit of editing that begins with a snapshot of the database and its file, and
// ends with OK (the selection handed back to the main window, the database saved), Cancel (the
// snapshot put back, file path included) or the close box (the user chooses between the two).
// The editing itself is in namesdb/database_editing.h; this window turns clicks into it.
#include "namesdb/database_editing.h"
#include "namesdb/ui/names_dialog.h"

#include <memory>

class QGroupBox;
class QListView;
class QPushButton;

namespace cyclora::namesdb::ui {

class GroupListModel;
class PersonListModel;
class TNewPersForm;
class TNewGroupForm;
class TSelectGroupForm;

class TEditDBForm final : public NamesDialog {
    Q_OBJECT
public:
    explicit TEditDBForm(shared::SharedState& state, QWidget* parent = nullptr);
    ~TEditDBForm() override;

    // The dialogs it opens, made once with it.
    TNewPersForm& newPersForm() { return *newPersForm_; }
    TNewGroupForm& newGroupForm() { return *newGroupForm_; }
    TSelectGroupForm& selectGroupForm() { return *selectGroupForm_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void refillGroupList();
    void refreshPersonList();
    void updateGroupButtons();
    void setCaption();
    // After a whole-database change: first group, first person.
    void showFromTop();
    int groupIndex() const;
    PersonSet& currentPersons();
    PersonRecord placeholder() const;

    void GroupSelClick();
    void GroupNewBtnClick();
    void GroupEditBtnClick();
    void GroupDelBtnClick();
    void PersonNewBtnClick();
    void PersonEditBtnClick();
    void PersonDelBtnClick();
    void PersonMoveBtnClick();
    void PersonCopyBtnClick();
    void moveOrCopy(bool move);
    void LoadDBBtnClick();
    void SaveDBBtnClick();
    void MergeBtnClick();
    void ImportBtnClick();
    void OKButtonClick();
    void CancelBtnClick();

    DatabaseSnapshot snapshot_;
    bool closedByButton_ = false;

    GroupListModel* groups_ = nullptr;
    PersonListModel* persons_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QGroupBox* groupBox2_ = nullptr;
    QListView* groupSel_ = nullptr;
    QListView* nameSel_ = nullptr;
    QPushButton* groupEditBtn_ = nullptr;
    QPushButton* groupDelBtn_ = nullptr;
    QPushButton* okButton_ = nullptr;

    std::unique_ptr<TNewPersForm> newPersForm_;
    std::unique_ptr<TNewGroupForm> newGroupForm_;
    std::unique_ptr<TSelectGroupForm> selectGroupForm_;
};

} // namespace cyclora::namesdb::ui
