#include "windows/names/startup_selector.h"

#include "session/name_list_models.h"
#include "session/session.h"
#include "windows/names/icon_list.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

namespace cyclora::namesdb::ui {

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

StartupSelector::StartupSelector(session::Session& session, QWidget* parent)
    : NamesDialog(session, windowName, QSize(313, 257), parent) {
    setWindowTitle(s(" Select group and person"));
    // No close box and no system menu: OK, a double click or Esc ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    groups_ = new session::GroupListModel(session, this);
    persons_ = new session::PersonListModel(session, this);

    auto* groupBox1 = new QGroupBox(s(" Groups "), this);
    groupBox1->setObjectName(s("GroupBox1"));
    groupBox1->setGeometry(8, 4, 145, 209);
    groupList_ = makeIconList(groupBox1, "GroupSel", s("Groups"),
                              QAbstractItemView::SingleSelection, groups_);
    groupList_->setToolTip(s("Available groups of profiles"));
    groupList_->setGeometry(8, 20, 129, 181);
    connect(groupList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StartupSelector::showChosenGroup);

    auto* groupBox2 = new QGroupBox(s(" Persons "), this);
    groupBox2->setObjectName(s("GroupBox2"));
    groupBox2->setGeometry(160, 4, 145, 209);
    personList_ = makeIconList(groupBox2, "NameSel", s("Persons"),
                               QAbstractItemView::SingleSelection, persons_);
    personList_->setToolTip(s("Profiles belong to selected group"));
    personList_->setGeometry(8, 20, 129, 181);
    connect(personList_, &QListView::doubleClicked, this, &QDialog::accept);

    dontAskAgainBox_ = new QCheckBox(s("Do not show this screen again"), this);
    dontAskAgainBox_->setObjectName(s("ShowBox"));
    dontAskAgainBox_->setGeometry(8, 226, 210, 17);
    okButton_ = new QPushButton(s("OK"), this);
    okButton_->setObjectName(s("OKButton"));
    okButton_->setToolTip(s("Select and go to main screen"));
    okButton_->setGeometry(230, 222, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    restorePosition();
}

StartupSelector::Choice StartupSelector::choose(int group, int person) {
    groups_->refill();
    selectRow(*groupList_, group);
    persons_->showGroup(group);
    selectRow(*personList_, person);
    okButton_->setFocus();
    exec();
    return {std::max(0, currentRow(*groupList_)), std::max(0, currentRow(*personList_)),
            dontAskAgainBox_->isChecked()};
}

void StartupSelector::showChosenGroup() {
    persons_->showGroup(currentRow(*groupList_));
    selectRow(*personList_, 0);
}

} // namespace cyclora::namesdb::ui
