/*
 * Asks at start-up which group and person to show first, using two list views over group and
 * person list models of the session's database. choose refills the groups, widens both lists to
 * fit the longest names, selects the given rows and runs the dialog modally. Changing the current
 * group refills the person list and selects its first row. The choice is read from the current
 * rows however the dialog was closed, with the state of the "do not show again" box.
 */
#include "windows/names/startup_selector.h"

#include "session/name_list_models.h"
#include "session/session.h"
#include "windows/names/icon_list.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace cyclora::namesdb::ui {

namespace {
// Turns a UTF-8 literal into a QString for captions and object names.
QString s(const char* text) { return QString::fromUtf8(text); }

// The lists' place in their frames, and the frames' on the dialog.
constexpr int listMinimumWidth = 129;
// listInset is the space on each side of a list inside its frame; frameGap is the space between
// the two frames, and margin the space at the dialog's outer edges.
constexpr int listInset = 8;
constexpr int frameGap = 7;
constexpr int margin = 8;

// The width a list needs to show the widest of the names whole: the icon, the text and the
// vertical scroll bar, inside the list's frame.
int listWidthFor(const QListView& list, const QStringList& names) {
    // For example, with a widest name of 100 px, a 17 px scroll bar and a 1 px frame: 20 + 100 +
    // 17 + 2 + 4 = 143, which is above 129. With no names at all the sum is 43, so the minimum of
    // 129 is used.
    int widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(name));
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    constexpr int iconAndGap = 20;
    constexpr int slack = 4;
    return std::max(listMinimumWidth,
                    iconAndGap + widest + scrollBar + 2 * list.frameWidth() + slack);
}
} // namespace

StartupSelector::StartupSelector(session::Session& session, QWidget* parent)
    : NamesDialog(session, windowName, QSize(313, 257), parent) {
    setWindowTitle(s(" Select group and person"));
    // No close box and no system menu: OK, a double click or Esc ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    groups_ = new session::GroupListModel(session, this);
    persons_ = new session::PersonListModel(session, this);

    auto* groupBox1 = new QGroupBox(s(" Groups "), this);
    groupBox1_ = groupBox1;
    groupBox1->setObjectName(s("GroupBox1"));
    groupBox1->setGeometry(8, 4, 145, 209);
    groupList_ = makeIconList(groupBox1, "GroupSel", s("Groups"),
                              QAbstractItemView::SingleSelection, groups_);
    groupList_->setToolTip(s("Available groups of profiles"));
    groupList_->setGeometry(8, 20, 129, 181);
    // Each change of the current group row goes through showChosenGroup, which refills the person
    // list.
    connect(groupList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StartupSelector::showChosenGroup);

    auto* groupBox2 = new QGroupBox(s(" Persons "), this);
    groupBox2_ = groupBox2;
    groupBox2->setObjectName(s("GroupBox2"));
    groupBox2->setGeometry(160, 4, 145, 209);
    personList_ = makeIconList(groupBox2, "NameSel", s("Persons"),
                               QAbstractItemView::SingleSelection, persons_);
    personList_->setToolTip(s("Profiles belong to selected group"));
    personList_->setGeometry(8, 20, 129, 181);
    // A double click on a person accepts the dialog with that person current.
    connect(personList_, &QListView::doubleClicked, this, &QDialog::accept);
    // Names are shown whole: the lists are made wide enough, never scrolled sideways.
    for (QListView* list : {groupList_, personList_})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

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

void StartupSelector::fitListsToNames() {
    const namesdb::NamesDatabase& database = session_.database();
    QStringList groupNames;
    QStringList personNames;
    // Person names are collected from every group, not just the one shown. This way the person
    // list is wide enough for whichever group is chosen later, and it is not resized when the
    // group changes.
    for (qsizetype g = 0; g < database.groupCount(); ++g) {
        groupNames.append(database.group(g).name);
        for (const namesdb::Person& person : database.group(g).persons)
            personNames.append(person.name().toString());
    }
    int groupWidth = listWidthFor(*groupList_, groupNames);
    int personWidth = listWidthFor(*personList_, personNames);
    // Within the screen: the persons' list gives way first, then the groups'.
    const auto dialogWidth = [&] {
        return margin + groupWidth + 2 * listInset + frameGap + personWidth + 2 * listInset +
               margin;
    };
    const QScreen* shownOn = screen();
    // Without a screen, the space available is set to the dialog's own width, so nothing is
    // narrowed.
    const int available =
        shownOn ? shownOn->availableGeometry().width() - 2 * margin : dialogWidth();
    // For example, with a dialog width of 500 and 400 available, over is 100, so a 250 px person
    // list drops to 150 and the second check finds nothing over. If the person list stops at 129,
    // the rest is taken from the group list. Both lists can end at the minimum and still be wider
    // than the screen.
    if (const int over = dialogWidth() - available; over > 0)
        personWidth = std::max(listMinimumWidth, personWidth - over);
    if (const int over = dialogWidth() - available; over > 0)
        groupWidth = std::max(listMinimumWidth, groupWidth - over);

    // Only the widths change; the frames keep their height and the lists keep theirs.
    const int frameHeight = groupBox1_->height();
    groupBox1_->setGeometry(margin, 4, groupWidth + 2 * listInset, frameHeight);
    groupList_->resize(groupWidth, groupList_->height());
    // QRect::right is the last pixel column, so +1 gives the frame's outer edge before the gap is
    // added.
    groupBox2_->setGeometry(groupBox1_->geometry().right() + 1 + frameGap, 4,
                            personWidth + 2 * listInset, frameHeight);
    personList_->resize(personWidth, personList_->height());
    const int width = dialogWidth();
    // The OK button is kept at the right margin of the new width.
    okButton_->move(width - margin - okButton_->width(), okButton_->y());
    // The fixed size stops the user from resizing the dialog; the height stays as it was.
    setFixedSize(width, height());
}

StartupSelector::Choice StartupSelector::choose(int group, int person) {
    groups_->refill();
    fitListsToNames();
    selectRow(*groupList_, group);
    // The person list is filled directly, so the persons shown match `group` even when selecting
    // that row does not change the current row.
    persons_->showGroup(group);
    selectRow(*personList_, person);
    okButton_->setFocus();
    // The result of exec is ignored: the choice is the current rows however the dialog ended.
    exec();
    // A list with no current row gives -1, which is turned into 0.
    return {std::max(0, currentRow(*groupList_)), std::max(0, currentRow(*personList_)),
            dontAskAgainBox_->isChecked()};
}

void StartupSelector::showChosenGroup() {
    persons_->showGroup(currentRow(*groupList_));
    // A newly chosen group always starts at its first person.
    selectRow(*personList_, 0);
}

} // namespace cyclora::namesdb::ui
