/*
 * Builds the fixed-size dialog that asks which group the editor's selected persons should be moved
 * or copied to, and runs it modally through chooseTarget. The list shows the session's groups
 * through a GroupListModel of its own, which is refilled on each run so that it matches the
 * database as edited so far. Selection changes enable or disable OK, so the editor's own group
 * cannot be chosen. The caller gets back a row of that model, which the editor uses as a database
 * group index.
 */
#include "windows/names/group_choice_dialog.h"

#include "session/name_list_models.h"
#include "session/session.h"
#include "windows/names/icon_list.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

namespace cyclora::namesdb::ui {

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

GroupChoiceDialog::GroupChoiceDialog(session::Session& session, QWidget* parent)
    : NamesDialog(session, windowName, QSize(217, 249), parent) {
    setWindowTitle(s(" Select group"));
    groups_ = new session::GroupListModel(session, this);
    groupsFrame_ = new QGroupBox(s(" Move person to "), this);
    groupsFrame_->setObjectName(s("GroupBox1"));
    groupsFrame_->setGeometry(8, 4, 201, 201);
    groupList_ = makeIconList(groupsFrame_, "GroupSel", s("Groups"),
                              QAbstractItemView::SingleSelection, groups_);
    groupList_->setGeometry(10, 20, 181, 171);
    // Only moves made by the user reach showChosenGroup, because selectRow blocks the selection
    // model's signals; that is why chooseTarget calls showChosenGroup itself after selecting a
    // row.
    connect(groupList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GroupChoiceDialog::showChosenGroup);

    auto* canxButton = new QPushButton(s("Cancel"), this);
    canxButton->setObjectName(s("CanxButton"));
    canxButton->setToolTip(s("Cancel action (ESC)"));
    canxButton->setGeometry(8, 216, 75, 25);
    connect(canxButton, &QPushButton::clicked, this, &QDialog::reject);
    okButton_ = new QPushButton(s("OK"), this);
    okButton_->setObjectName(s("OkButton"));
    okButton_->setToolTip(s("Complete action"));
    okButton_->setGeometry(134, 216, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Placed last so that the remembered position is applied to the final fixed size.
    restorePosition();
}

std::optional<int> GroupChoiceDialog::chooseTarget(Mode mode, int editorGroup) {
    editorGroup_ = editorGroup;
    groupsFrame_->setTitle(mode == Mode::Move ? s(" Move person to ") : s(" Copy person to "));
    // Refilled on each call, so groups added, renamed or deleted in the editor since the last run
    // are listed.
    groups_->refill();
    // Row 0 is preselected; when the editor's group is row 0, OK starts disabled until the user
    // picks another row.
    selectRow(*groupList_, 0);
    showChosenGroup();
    groupList_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const int target = currentRow(*groupList_);
    // The result is checked again here rather than relying on OK's enabled state: no current row,
    // or the editor's own group, is answered like a cancel.
    if (target < 0 || target == editorGroup_)
        return std::nullopt;
    return target;
}

void GroupChoiceDialog::showChosenGroup() {
    const int row = currentRow(*groupList_);
    okButton_->setEnabled(row >= 0 && row != editorGroup_);
}

} // namespace cyclora::namesdb::ui
