// The main window's controls: toolbar, chart pages, lower panel, status bar and chart menu.
#include "app/chart_surface.h"
#include "app/main_window.h"
#include "app/program_style.h"
#include "artwork/artwork.h"
#include "session/name_list_models.h"
#include "session/session.h"
#include "windows/desktop/input_habits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cyclora::app {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A button that runs a command; it takes its caption, hint, picture and state from the action.
QToolButton* commandButton(QWidget* parent, QAction* action) {
    auto* button = new QToolButton(parent);
    button->setObjectName(action->objectName());
    button->setDefaultAction(action);
    return button;
}

QToolButton* toolbarButton(QWidget* parent, QAction* action) {
    QToolButton* button = commandButton(parent, action);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(54, 52);
    return button;
}

// The lower panel keeps the Close button at its right and bottom edges.
class LowerPanel final : public QWidget {
public:
    using QWidget::QWidget;
    QWidget* exitButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (exitButton)
            exitButton->move(width() - 11 - exitButton->width(),
                             height() - 16 - exitButton->height());
    }
};

} // namespace

void MainWindow::buildLayout() {
    setWindowIcon(artwork::applicationIcon());
    setFont(QFont(QStringLiteral("Sans Serif"), 8));
    buildCommands();
    buildToolBar();
    buildChartPages();
    buildLowerPanel();
    buildStatusBar();
    buildMenus();
}

void MainWindow::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(s("ToolBar1"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setFixedHeight(56);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    auto gap = [this] {
        auto* spacer = new QWidget(toolBar_);
        spacer->setFixedWidth(8);
        toolBar_->addWidget(spacer);
    };
    const auto add = [this](Command name) {
        QToolButton* button = toolbarButton(toolBar_, &command(name));
        toolBar_->addWidget(button);
        return button;
    };
    add(Command::Print);
    add(Command::SavePicture);
    gap();
    add(Command::DayInfo);
    add(Command::Forecast);
    gap();
    optionsButton_ = add(Command::Options);
    helpButton_ = add(Command::Help);
}

void MainWindow::buildChartPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QLatin1String(pagesName));
    pages_->setIconSize(QSize(20, 20));
    pages_->setDocumentMode(false);
    pages_->setContextMenuPolicy(Qt::CustomContextMenu);
    static const char* const pageNames[] = {"Page1", "Page2", "Page3"};
    static const char* const captions[] = {"Primary rhythms", "Secondary rhythms", "I-Ching"};
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(pages_);
        page->setObjectName(s(pageNames[i]));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* surface = new ChartSurface(
            static_cast<engine::RhythmFamily>(i), geometry_, chartImages_,
            [this] { return chartInput(); }, page);
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        surface->setAccessibleName(s(captions[i]) + s(" chart"));
        layout->addWidget(surface);
        surfaces_[static_cast<std::size_t>(i)] = surface;
        pages_->addTab(page, artwork::pageTabIcon(i), s(captions[i]));
        connect(surface, &ChartSurface::mousePressed, this, &MainWindow::chartPressed);
        // By the pointer or by the keyboard (at the calculation date): the menu's day is there.
        connect(surface, &QWidget::customContextMenuRequested, this,
                [this, surface](const QPoint& at) {
                    lastChartX_ = at.x();
                    chartMenu_->popup(surface->mapToGlobal(at));
                });
    }
    platform::ignoreWheelUnlessFocused(*pages_->tabBar());
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        session_.setPage(static_cast<engine::RhythmFamily>(std::max(0, index)));
    });
    connect(pages_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { chartMenu_->popup(pages_->mapToGlobal(at)); });
    setCentralWidget(pages_);
}

void MainWindow::buildLowerPanel() {
    auto* panel = new LowerPanel(this);
    panel->setObjectName(s("Panel1"));
    panel->setFixedHeight(84);

    personBox_ = new QGroupBox(s(" Person "), panel);
    personBox_->setObjectName(s("GroupBox1"));
    personBox_->setGeometry(8, 8, 193, 69);
    personList_ = new QComboBox(personBox_);
    personList_->setObjectName(QLatin1String(personListName));
    personList_->setGeometry(8, 16, 178, 22);
    groupList_ = new QComboBox(personBox_);
    groupList_->setObjectName(QLatin1String(groupListName));
    groupList_->setGeometry(8, 41, 121, 22);
    QToolButton* editButton = commandButton(personBox_, &command(Command::NamesDatabase));
    editButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    editButton->setGeometry(136, 41, 49, 22);
    // The lists show the session's database as it is: nothing is copied into them.
    groups_ = new session::GroupListModel(session_, this);
    persons_ = new session::PersonListModel(session_, this);
    groupList_->setModel(groups_);
    personList_->setModel(persons_);
    // Without names a screen reader would announce the lists by their current entries alone.
    personList_->setAccessibleName(s("Person"));
    groupList_->setAccessibleName(s("Group"));
    for (QComboBox* list : {personList_, groupList_}) {
        list->setIconSize(QSize(16, 16));
        // The lists have their places; measuring every name of a large group for a size hint,
        // or each row of the drop-down, would cost a pass over the whole group.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (auto* rows = qobject_cast<QListView*>(list->view()))
            rows->setUniformItemSizes(true);
        platform::ignoreWheelUnlessFocused(*list);
    }
    // A new group shows its first person.
    connect(groupList_, &QComboBox::activated, this,
            [this](int group) { session_.selectPerson(group, 0); });
    connect(personList_, &QComboBox::activated, this,
            [this](int person) { session_.selectPerson(session_.groupIndex(), person); });

    auto* dateFrame = new QGroupBox(s(" Calculation date "), panel);
    dateFrame->setObjectName(s("GroupBox2"));
    dateFrame->setGeometry(208, 8, 177, 69);
    dateBox_ = new QDateEdit(dateFrame);
    dateBox_->setObjectName(QLatin1String(dateBoxName));
    // A little wider than designed: the drop-down arrow takes room the text needs.
    dateBox_->setGeometry(8, 16, 103, 21);
    dateBox_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    dateBox_->setDisplayFormat(s("dd MMM yyyy"));
    dateBox_->setCalendarPopup(true);
    dateBox_->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    dateBox_->setToolTip(s("Set a calculation date"));
    dateBox_->setAccessibleName(s("Calculation date"));
    platform::selectSectionOnClick(*dateBox_);
    connect(dateBox_, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { session_.setCalculationDate(date); });

    const std::pair<Command, QRect> moves[] = {
        {Command::MonthBack, QRect(8, 41, 25, 21)},
        {Command::DayBack, QRect(32, 41, 25, 21)},
        {Command::DayForward, QRect(56, 41, 25, 21)},
        {Command::MonthForward, QRect(80, 41, 25, 21)},
        {Command::Today, QRect(112, 16, 57, 21)},
        {Command::BirthDate, QRect(112, 41, 57, 21)},
    };
    for (const auto& [name, place] : moves)
        commandButton(dateFrame, &command(name))->setGeometry(place);

    closeButton_ = commandButton(panel, &command(Command::Close));
    closeButton_->setIcon(
        QIcon(artwork::toolbarPixmap(artwork::TbClose, false, devicePixelRatioF())));
    closeButton_->setIconSize(QSize(32, 32));
    closeButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    closeButton_->setFixedSize(55, 52);
    panel->exitButton = closeButton_;
    // The Close button swaps its picture while it is held down.
    connect(closeButton_, &QToolButton::pressed, this, [this] {
        closeButton_->setIcon(
            QIcon(artwork::toolbarPixmap(artwork::TbClose, true, devicePixelRatioF())));
    });
    connect(closeButton_, &QToolButton::released, this, [this] {
        closeButton_->setIcon(
            QIcon(artwork::toolbarPixmap(artwork::TbClose, false, devicePixelRatioF())));
    });

    // The panel sits between the chart pages and the status bar.
    auto* bottomDock = new QToolBar(this);
    bottomDock->setObjectName(s("Panel1Bar"));
    bottomDock->setMovable(false);
    bottomDock->setFloatable(false);
    bottomDock->setContextMenuPolicy(Qt::PreventContextMenu);
    makeFlatToolBar(*bottomDock);
    // The panel's controls are drawn in the application's font, larger than the window's own.
    bottomDock->setFont(QApplication::font(bottomDock));
    bottomDock->addWidget(panel);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addToolBar(Qt::BottomToolBarArea, bottomDock);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(s("StatusBar1"));
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(true);
    // The panels sit side by side at their own widths, as a status bar's parts do; the bar's
    // own layout would add spacing and let the last two overlap at the default width.
    auto* strip = new QWidget(bar);
    strip->setObjectName(s("StatusPanels"));
    const int widths[] = {170, 220, 260, 50};
    int x = 0;
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(strip);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setAccessibleName(QStringLiteral("Status panel %1").arg(i + 1));
        panel->setGeometry(x, 0, widths[i], 19);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusPanels_[static_cast<std::size_t>(i)] = panel;
        x += widths[i];
    }
    strip->setMinimumSize(x, 19);
    bar->addWidget(strip, 1);
}

void MainWindow::buildMenus() {
    chartMenu_ = new QMenu(this);
    chartMenu_->setObjectName(QLatin1String(chartMenuName));
    for (Command name : {Command::DayInfoAtPointer, Command::CompareWith, Command::Print,
                         Command::SavePicture, Command::Copy, Command::NamesDatabase})
        chartMenu_->addAction(&command(name));
    chartMenu_->addSeparator()->setObjectName(s("N3"));
    for (Command name : {Command::ChartSettings, Command::ShowDetails, Command::ShowStartupPrompt})
        chartMenu_->addAction(&command(name));
    connect(chartMenu_, &QMenu::aboutToShow, this,
            [this] { command(Command::ShowDetails).setVisible(false); });

    // The options menu offers the chart menu's last entries, the same commands.
    optionsMenu_ = new QMenu(this);
    optionsMenu_->setObjectName(QLatin1String(optionsMenuName));
    for (Command name : {Command::ChartSettings, Command::ShowDetails, Command::ShowStartupPrompt,
                         Command::RemindCriticalDays})
        optionsMenu_->addAction(&command(name));
    appearanceMenu_ = optionsMenu_->addMenu(QStringLiteral("Appearance"));
    appearanceMenu_->setObjectName(QLatin1String(appearanceMenuName));
    appearanceMenu_->menuAction()->setObjectName(QStringLiteral("Appearance"));
    for (Command name :
         {Command::AppearanceSystem, Command::AppearanceLight, Command::AppearanceDark})
        appearanceMenu_->addAction(&command(name));

    buildHelpMenu();
}

void MainWindow::popUpOptionsMenu() {
    // Just below the toolbar, at the Options button's left edge.
    const int x = optionsButton_->mapToGlobal(QPoint(0, 0)).x();
    const int y = toolBar_->mapToGlobal(QPoint(0, toolBar_->height() - 1)).y();
    optionsMenu_->popup(QPoint(x, y));
}

void MainWindow::chartPressed(QMouseEvent* event) {
    lastChartX_ = static_cast<int>(event->position().x());
    if (event->button() == Qt::LeftButton)
        openDayInfo(geometry_.columnAt(lastChartX_));
}

} // namespace cyclora::app
