// The forecast window's controls: a fixed 302 x 349 client area, placed by hand.
#include "windows/forecast/forecast_window.h"
#include "windows/forecast/tab_rows.h"

#include "artwork/artwork.h"
#include "windows/desktop/input_habits.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace cyclora::forecast::ui {

namespace {

// Converts a Latin-1 C string to a QString; every object name, caption and tooltip in this file
// goes through it, so any non-ASCII byte would be read as a Latin-1 character.
QString l1(const char* text) { return QString::fromLatin1(text); }

// Slot order is shared with slotSuffixes and with the boxes and lists arrays of each tab, so index
// 0 is the physical rhythm everywhere.
const char* const rhythmNames[rhythmSlots] = {"Physical", "Emotional", "Intellectual", "Intuitive"};
// Suffixes make up the object names: on the sunny page slot 1 gives "S" + "em" + "check" =
// "Semcheck" for its check box and "Semday" for its list.
const char* const slotSuffixes[rhythmSlots] = {"ph", "em", "inl", "inv"};
// The leading and trailing spaces pad the title inside the group box frame; the caption is shared
// by the sunny, rainy and critical pages.
const QString groupCaption = QStringLiteral(" Advanced search: show days when  ");

// Tab letter and names per kind.
QString prefix(ForecastKind kind) {
    // Any kind other than Sunny and Rainy, Critical included, falls to "C"; only the sunny and
    // rainy pages call this, and the critical page writes its "C" names itself.
    switch (kind) {
    case ForecastKind::Sunny: return l1("S");
    case ForecastKind::Rainy: return l1("R");
    default: return l1("C");
    }
}

// The template keeps the concrete widget type, so callers can store the result in typed members
// without a cast. A null name leaves the object name alone, so a computed name can be set
// afterwards, as the threshold page does with p + "Box".
template <typename W>
W* place(W* widget, const char* name, int x, int y, int w, int h) {
    if (name)
        widget->setObjectName(l1(name));
    // Geometry is in the parent's coordinates; no layout manager is used, so every position here
    // is a fixed pixel offset.
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w) {
    // The height is fixed at 17; the label is returned so a caller can give it a buddy, as
    // buildBottom does.
    return place(new QLabel(text, parent), nullptr, x, y, w, 17);
}

QIcon iconAt(const QList<QIcon>& icons, int index) {
    // An index at or past the end of the icon list yields an empty icon, so a tab or list item
    // then shows its text alone instead of reading past the list.
    return index < icons.size() ? icons[index] : QIcon();
}

} // namespace

void ForecastWindow::buildLayout() {
    // The font is set before any child exists so that every child inherits it, and before
    // rows->sizeHint below, whose row height comes from the rows widget's font metrics.
    QFont font(l1("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    // The tab widget has to exist before TabRows, which takes it by reference and hides its bar in
    // its constructor.
    kindTabs_ = new QTabWidget(this);
    kindTabs_->setObjectName(l1("ShowDays"));
    kindTabs_->setAccessibleName(l1("Forecast kind"));
    // The rows below take the keys and the focus for the hidden bar: the widget is no stop of
    // its own, and its pages' controls follow the rows in the Tab order.
    kindTabs_->setFocusPolicy(Qt::NoFocus);
    kindTabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Two tabs per row; TabRows draws the tabs and switches this widget's current page.
    auto* rows = new TabRows(*kindTabs_, 2, this);
    rows->setObjectName(l1("ShowDaysTabs"));
    rows->setAccessibleName(l1("Forecast kind"));
    // Each build function also fills the controls of its kind as a side effect. The order of
    // entries fixes the tab indices: Sunny 0, Rainy 1, Critical 2, Stresses 3, so with two to a
    // row Sunny and Rainy make up the first row.
    const struct {
        QWidget* page;
        const char* name;
        const char* caption;
        int icon;
    } pages[] = {
        {buildThresholdPage(ForecastKind::Sunny), "Sunny", "Sunny days", artwork::SwSun},
        {buildThresholdPage(ForecastKind::Rainy), "Rainy", "Rainy days", artwork::SwRain},
        {buildCriticalPage(), "Critical", "Critical days", artwork::SwArrowDown},
        {buildStressPage(), "Stresses", "Stresses", artwork::SwMaleFemale},
    };
    for (const auto& page : pages) {
        page.page->setObjectName(l1(page.name));
        page.page->setAccessibleName(l1(page.caption));
        // addTab reparents the page, which was made without a parent, into the tab widget; the
        // returned index is used for its tooltip.
        const int index = kindTabs_->addTab(
            page.page, iconAt(artwork::smallWeatherIcons(), page.icon), l1(page.caption));
        kindTabs_->setTabToolTip(index, l1(page.caption));
    }
    // The four captions do not fit in one row of this width: two rows of two.
    rows->setGeometry(4, 4, 294, 0);
    rows->resize(294, rows->sizeHint().height());
    kindTabs_->setGeometry(4, rows->geometry().bottom() + 1, 294,
                           266 - rows->geometry().bottom() - 1);
    // Built after the pages, so the bottom controls come after the pages' controls in creation
    // order and therefore in the default Tab order.
    buildBottom();
}

QComboBox* ForecastWindow::thresholdList(ForecastKind kind, const QString& name,
                                         const QString& accessibleName, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    // Every kind other than Sunny gets the rainy texts and icons; this function is only called for
    // Sunny and Rainy.
    const bool sunny = kind == ForecastKind::Sunny;
    // Sunny: sun, sun and cloud, clouds; rainy from the least to the most: rain, clouds, sun and
    // cloud.
    const int sunnyIcons[listItems] = {artwork::SwSun, artwork::SwSunCloud, artwork::SwClouds};
    const int rainyIcons[listItems] = {artwork::SwRain, artwork::SwClouds, artwork::SwSunCloud};
    // Row i of the list shows the value for threshold index i, so the chosen row number is that
    // index.
    for (int item = 0; item < listItems; ++item) {
        // Sunny rows read "<n>% or higher" from sunnyMinimum; rainy rows read "less than <n>%"
        // from rainyShownPercent, with the '%' appended as a single character.
        const QString text =
            sunny ? QString::number(sunnyMinimum(item)) + l1("% or higher")
                  : l1("less than ") + QString::number(rainyShownPercent(item)) + u'%';
        list->addItem(
            iconAt(artwork::smallWeatherIcons(), sunny ? sunnyIcons[item] : rainyIcons[item]),
            text);
    }
    platform::ignoreWheelUnlessFocused(*list);
    return list;
}

QWidget* ForecastWindow::buildThresholdPage(ForecastKind kind) {
    // The page has no parent until buildLayout adds it as a tab.
    auto* page = new QWidget;
    TabControls& controls = tab(kind);
    const QString p = prefix(kind);
    const bool sunny = kind == ForecastKind::Sunny;
    // For Sunny the controls are named "Showallsunny", "Sday", "SBox", "Sphcheck" and "Sphday" up
    // to "Sinvcheck" and "Sinvday", then "S_OR" and "S_AND"; Rainy uses "R" in the same places.
    controls.showAll =
        place(new QCheckBox(sunny ? l1("Show all sunny days") : l1("Show all rainy days"), page),
              sunny ? "Showallsunny" : "Showallrainy", 8, 10, 140, 20);
    controls.overallList = thresholdList(kind, p + l1("day"), l1("Overall state"), page);
    // thresholdList does not position the list, so its geometry is set here beside the check box.
    controls.overallList->setGeometry(150, 8, 130, 22);

    // The name is computed, and place takes only a C string, so it is set on the next line.
    controls.box = place(new QGroupBox(groupCaption, page), nullptr, 8, 36, 272, 168);
    controls.box->setObjectName(p + l1("Box"));
    // Rows are 27 px apart: slot 3's check box sits at y 22 + 81 = 103. Each list is one pixel
    // higher and two pixels taller than its check box (21 and 22 against 22 and 20), so both
    // centre on the same line, for example y 32 for slot 0.
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        const QString rhythm = l1(rhythmNames[slot]);
        const QString suffix = l1(slotSuffixes[slot]);
        auto* check = new QCheckBox(rhythm + l1(" rhythm"), controls.box);
        check->setObjectName(p + suffix + l1("check"));
        check->setGeometry(10, 22 + 27 * slot, 124, 20);
        // The loop counter is an int, while the arrays are indexed with std::size_t.
        controls.boxes[static_cast<std::size_t>(slot)] = check;
        QComboBox* list = thresholdList(kind, p + suffix + l1("day"),
                                        rhythm + l1(" rhythm threshold"), controls.box);
        list->setGeometry(134, 21 + 27 * slot, 130, 22);
        controls.lists[static_cast<std::size_t>(slot)] = list;
    }
    // The search-mode row at y 136–138 sits below the last rhythm row, which ends at 103 + 20 =
    // 123. The label is not kept.
    label(l1("Search mode:"), controls.box, 10, 138, 80);
    // OR and AND share the group box as parent, so as auto-exclusive radio buttons checking one
    // unchecks the other; neither is checked here.
    controls.orButton = place(new QRadioButton(l1("OR"), controls.box), nullptr, 96, 136, 50, 20);
    controls.orButton->setObjectName(p + l1("_OR"));
    controls.andButton =
        place(new QRadioButton(l1("AND"), controls.box), nullptr, 150, 136, 60, 20);
    controls.andButton->setObjectName(p + l1("_AND"));
    return page;
}

QWidget* ForecastWindow::buildCriticalPage() {
    auto* page = new QWidget;
    // Same layout as the threshold pages but with no overall list and no threshold lists, so those
    // members of the critical tab are not set here, and the check boxes run 250 px wide.
    TabControls& controls = tab(ForecastKind::Critical);
    controls.showAll =
        place(new QCheckBox(l1("Show all critical days"), page), "Showallcritical", 8, 10, 200, 20);
    controls.box = place(new QGroupBox(groupCaption, page), "CBox", 8, 36, 272, 168);
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        auto* check =
            new QCheckBox(l1(rhythmNames[slot]) + l1(" rhythm is unstable"), controls.box);
        // For example "Cphcheck" for slot 0.
        check->setObjectName(l1("C") + l1(slotSuffixes[slot]) + l1("check"));
        check->setGeometry(10, 22 + 27 * slot, 250, 20);
        controls.boxes[static_cast<std::size_t>(slot)] = check;
    }
    label(l1("Search mode:"), controls.box, 10, 138, 80);
    controls.orButton = place(new QRadioButton(l1("OR"), controls.box), "C_OR", 96, 136, 50, 20);
    controls.andButton =
        place(new QRadioButton(l1("AND"), controls.box), "C_AND", 150, 136, 60, 20);
    return page;
}

QWidget* ForecastWindow::buildStressPage() {
    auto* page = new QWidget;
    // The three options are radio buttons in one group box, so only one can be checked; none is
    // checked here.
    auto* group = place(new QGroupBox(l1(" Stressful days "), page), "GroupBox1", 8, 10, 272, 110);
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"Str_all", "Show all stressful days"},
                   {"Str_women", "Show days, stressful for women only"},
                   {"Str_men", "Show days, stressful for men only"}};
    // The loop runs over stressButtons_ and indexes buttons[] with the same i, so button i takes
    // entry i's name and caption. Rows are 26 px apart at y 24, 50 and 76; the last ends at 96,
    // inside the box's 110 px.
    for (std::size_t i = 0; i < stressButtons_.size(); ++i) {
        stressButtons_[i] = place(new QRadioButton(l1(buttons[i].caption), group), buttons[i].name,
                                  12, 24 + 26 * static_cast<int>(i), 250, 20);
    }
    return page;
}

void ForecastWindow::buildBottom() {
    // The bottom strip lies below the tab widget, which ends by y 266: one row at 273–298 and one
    // at 316–341, inside the 349 px client area.
    auto* first = label(l1("Display first"), this, 8, 278, 66);
    dayCountEdit_ = place(new QLineEdit(this), "DaysAmnt", 76, 275, 34, 21);
    // Caps typing at three characters, for example "365".
    dayCountEdit_->setMaxLength(3);
    dayCountEdit_->setAccessibleName(l1("Number of results"));
    first->setBuddy(dayCountEdit_);
    label(l1("results"), this, 116, 278, 50);

    // defaultsCommandName and goCommandName name both the button and the action of the same
    // command.
    defaultsButton_ =
        place(new QPushButton(l1("By default"), this), defaultsCommandName, 208, 273, 90, 25);
    defaultsButton_->setToolTip(l1("Set all options into initial values (Alt+C)"));
    // Made from left to right, so Tab goes the way the eye does.
    alarmBox_ = place(new QCheckBox(l1("Alarm"), this), alarmBoxName, 4, 318, 52, 20);
    // The check box's object name comes from alarmBoxName.
    alarmBox_->setAccessibleName(l1("Alarm in the calendar"));
    alarmBox_->setToolTip(
        l1("Add to calendar... gives each day an alarm at 18:00 the evening before"));
    closeButton_ = place(new QPushButton(l1("Close"), this), "CanxBtn", 56, 316, 70, 25);
    closeButton_->setToolTip(l1("Close form (ESC)"));
    calendarButton_ =
        place(new QPushButton(l1("Add to calendar..."), this), "CalendarBtn", 130, 316, 100, 25);
    calendarButton_->setToolTip(
        l1("Save the days found as a calendar file for your calendar program"));
    // The "&" makes Alt+G the button's mnemonic, as its tooltip says.
    goButton_ = place(new QPushButton(l1("&Go!"), this), goCommandName, 234, 316, 64, 25);
    goButton_->setToolTip(l1("Generate Personal forecast (Alt+G)"));
    // Turning auto-default off stops a focused button from becoming the default button that Enter
    // presses, where the window acts as a dialog.
    for (QPushButton* button : {defaultsButton_, closeButton_, calendarButton_, goButton_})
        button->setAutoDefault(false);

    // The key table presses these through actions of the same names.
    defaultsAction_ = new QAction(defaultsButton_->text(), this);
    // Each action copies its button's text, "&" included, and takes the same object name as its
    // button.
    defaultsAction_->setObjectName(l1(defaultsCommandName));
    goAction_ = new QAction(goButton_->text(), this);
    goAction_->setObjectName(l1(goCommandName));
}

} // namespace cyclora::forecast::ui
