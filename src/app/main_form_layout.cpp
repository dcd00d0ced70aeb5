// The main window's controls: toolbar, chart pages, lower panel, status bar and chart menu.
#include "app/charts/chart_surface.h"
#include "app/main_form.h"
#include "artwork/artwork.h"
#include "platform/ui/input_habits.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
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

// Turns UTF-8 literals into QString for object names and captions.
QString s(const char* text) { return QString::fromUtf8(text); }

// A button that runs a command; it takes its caption, hint, picture and state from the action.
QToolButton* commandButton(QWidget* parent, QAction* action) {
    auto* button = new QToolButton(parent);
    // The button copies the action's objectName, so a command and its button carry the same name.
    button->setObjectName(action->objectName());
    button->setDefaultAction(action);
    return button;
}

// Every toolbar button has a fixed 54 by 52 size with a 32-pixel icon above the caption, whatever
// the caption's length.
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
    // Set by buildLowerPanel once the button exists. While it is null, a resize places nothing.
    QWidget* exitButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The button keeps 11 pixels from the right edge and 16 from the bottom. In an 800 by 84
        // panel, a 55 by 52 button lands at x 734, y 16.
        if (exitButton)
            exitButton->move(width() - 11 - exitButton->width(),
                             height() - 16 - exitButton->height());
    }
};

} // namespace

// The order matters: buildCommands creates the actions that the later steps fetch by name through
// command().
void TMainForm::buildLayout() {
    setWindowIcon(artwork::applicationIcon());
    // The font is set before any control is made, so the controls inherit it. FormCreate later
    // hands this font to the picture.
    setFont(QFont(QStringLiteral("Sans Serif"), 8));
    buildCommands();
    buildToolBar();
    buildChartPages();
    buildLowerPanel();
    buildStatusBar();
    buildMenus();
}

void TMainForm::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(s("ToolBar1"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setFixedHeight(56);
    // With no context menu, the right-click menu that QMainWindow offers for hiding toolbars
    // cannot appear.
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    // Fixed 8-pixel spacers split the buttons into pairs.
    auto gap = [this] {
        auto* spacer = new QWidget(toolBar_);
        spacer->setFixedWidth(8);
        toolBar_->addWidget(spacer);
    };
    // Each name must be one of the actions buildCommands made.
    const auto add = [this](const char* name) {
        QToolButton* button = toolbarButton(toolBar_, command(name));
        toolBar_->addWidget(button);
        return button;
    };
    add("ToolButton1");
    add("ToolButton2");
    gap();
    add("ToolButton4");
    add("ToolButton6");
    gap();
    // Kept so that ToolButton8Click can open the options menu at this button's left edge.
    optionsButton_ = add("ToolButton8");
    helpButton_ = add("ToolButton9");
}

void TMainForm::buildChartPages() {
    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(s("PageControl"));
    pageControl_->setIconSize(QSize(20, 20));
    pageControl_->setDocumentMode(false);
    pageControl_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Index i is at once the page, the surfaces_ slot and the ChartPage value, so these arrays
    // must stay in the same order.
    static const char* const pageNames[] = {"Page1", "Page2", "Page3"};
    static const char* const captions[] = {"Primary rhythms", "Secondary rhythms", "I-Ching"};
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(pageControl_);
        page->setObjectName(s(pageNames[i]));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        // Every surface shares geometry_ and chartImages_ and gets chartInput as a callback rather
        // than as a fixed value.
        auto* surface = new ChartSurface(
            static_cast<ChartPage>(i), geometry_, chartImages_, [this] { return chartInput(); },
            page);
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        surface->setAccessibleName(s(captions[i]) + s(" chart"));
        layout->addWidget(surface);
        surfaces_[i] = surface;
        pageControl_->addTab(page, artwork::pageTabIcon(i), s(captions[i]));
        connect(surface, &ChartSurface::mousePressed, this, &TMainForm::Image1MouseDown);
        // The right-click point is mapped from the surface it came from to screen coordinates.
        connect(surface, &QWidget::customContextMenuRequested, this,
                [this, surface](const QPoint& at) { popupMenu_->popup(surface->mapToGlobal(at)); });
    }
    platform::ignoreWheelUnlessFocused(*pageControl_->tabBar());
    connect(pageControl_, &QTabWidget::currentChanged, this, &TMainForm::PageControlChange);
    // Right-clicks on the page control outside the surfaces open the same chart menu.
    connect(pageControl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu_->popup(pageControl_->mapToGlobal(at)); });
    setCentralWidget(pageControl_);
}

void TMainForm::buildLowerPanel() {
    // Kept as a LowerPanel so that exitButton can be set below. panel1_ holds the same widget as a
    // plain QWidget.
    auto* panel = new LowerPanel(this);
    panel1_ = panel;
    panel1_->setObjectName(s("Panel1"));
    panel1_->setFixedHeight(84);

    personBox_ = new QGroupBox(s(" Person "), panel1_);
    personBox_->setObjectName(s("GroupBox1"));
    // Fixed geometries place these controls inside their group boxes; no layout manages them.
    personBox_->setGeometry(8, 8, 193, 69);
    pName_ = new QComboBox(personBox_);
    pName_->setObjectName(s("PName"));
    pName_->setGeometry(8, 16, 178, 22);
    group1_ = new QComboBox(personBox_);
    group1_->setObjectName(s("Group1"));
    group1_->setGeometry(8, 41, 121, 22);
    QToolButton* addBtn = commandButton(personBox_, command("AddBtn"));
    addBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addBtn->setGeometry(136, 41, 49, 22);
    // Without names a screen reader would announce the lists by their current entries alone.
    pName_->setAccessibleName(s("Person"));
    group1_->setAccessibleName(s("Group"));
    for (QComboBox* list : {pName_, group1_}) {
        list->setIconSize(QSize(16, 16));
        platform::ignoreWheelUnlessFocused(*list);
    }
    // activated fires only on a user's choice, not on setCurrentIndex, so filling the lists does
    // not run these handlers.
    connect(group1_, &QComboBox::activated, this, &TMainForm::Group1Change);
    connect(pName_, &QComboBox::activated, this, &TMainForm::PNameChange);

    auto* dateBox = new QGroupBox(s(" Calculation date "), panel1_);
    dateBox->setObjectName(s("GroupBox2"));
    dateBox->setGeometry(208, 8, 177, 69);
    cDate_ = new QDateEdit(dateBox);
    cDate_->setObjectName(s("CDate"));
    // A little wider than designed: the drop-down arrow takes room the text needs.
    cDate_->setGeometry(8, 16, 103, 21);
    // The US English locale keeps the month abbreviations of the dd MMM yyyy format in English
    // whatever the system language.
    cDate_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    cDate_->setDisplayFormat(s("dd MMM yyyy"));
    cDate_->setCalendarPopup(true);
    cDate_->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    cDate_->setToolTip(s("Set a calculation date"));
    cDate_->setAccessibleName(s("Calculation date"));
    platform::selectSectionOnClick(*cDate_);
    // dateChanged fires for changes made by code as well as by the user.
    connect(cDate_, &QDateEdit::dateChanged, this, &TMainForm::CDateChange);

    // The four 25-pixel step buttons start 24 pixels apart, so each overlaps the next by one
    // pixel, spanning x 8 to 105. Today and DOB stand in a column to their right.
    const std::pair<const char*, QRect> moves[] = {
        {"MonthMinus", QRect(8, 41, 25, 21)}, {"DayMinus", QRect(32, 41, 25, 21)},
        {"DayPlus", QRect(56, 41, 25, 21)},   {"MonthPlus", QRect(80, 41, 25, 21)},
        {"TodayBtn", QRect(112, 16, 57, 21)}, {"DOBBtn", QRect(112, 41, 57, 21)},
    };
    for (const auto& [name, place] : moves)
        commandButton(dateBox, command(name))->setGeometry(place);

    exitBtn_ = commandButton(panel1_, command("ExitBtn"));
    // The icon is drawn for this window's device pixel ratio.
    exitBtn_->setIcon(QIcon(artwork::toolbarPixmap(artwork::TbClose, false, devicePixelRatioF())));
    exitBtn_->setIconSize(QSize(32, 32));
    exitBtn_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    exitBtn_->setFixedSize(55, 52);
    // Handing the button to the panel lets the panel's resizeEvent pin it to the bottom-right
    // corner.
    panel->exitButton = exitBtn_;
    // The Close button swaps its picture while it is held down.
    connect(exitBtn_, &QToolButton::pressed, this, [this] {
        exitBtn_->setIcon(
            QIcon(artwork::toolbarPixmap(artwork::TbClose, true, devicePixelRatioF())));
    });
    connect(exitBtn_, &QToolButton::released, this, [this] {
        exitBtn_->setIcon(
            QIcon(artwork::toolbarPixmap(artwork::TbClose, false, devicePixelRatioF())));
    });

    // The panel sits between the chart pages and the status bar.
    auto* bottomDock = new QToolBar(this);
    bottomDock->setObjectName(s("Panel1Bar"));
    bottomDock->setMovable(false);
    bottomDock->setFloatable(false);
    bottomDock->setContextMenuPolicy(Qt::PreventContextMenu);
    bottomDock->setStyleSheet(s("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    bottomDock->addWidget(panel1_);
    // The expanding width makes the panel stretch with the window, and each resize re-pins the
    // Close button.
    panel1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addToolBar(Qt::BottomToolBarArea, bottomDock);
}

void TMainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(s("StatusBar1"));
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(true);
    // The panels sit side by side at their own widths, as a status bar's parts do; the bar's
    // own layout would add spacing and let the last two overlap at the default width.
    auto* strip = new QWidget(bar);
    strip->setObjectName(s("StatusPanels"));
    // The widths add up to 700, which becomes the strip's minimum width.
    const int widths[] = {170, 220, 260, 50};
    int x = 0;
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(strip);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setAccessibleName(QStringLiteral("Status panel %1").arg(i + 1));
        // Each panel starts where the one before it ended: at 0, 170, 390 and 650.
        panel->setGeometry(x, 0, widths[i], 19);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusPanels_[i] = panel;
        x += widths[i];
    }
    strip->setMinimumSize(x, 19);
    // Stretch 1 gives the strip any spare width of the bar.
    bar->addWidget(strip, 1);
}

void TMainForm::buildMenus() {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(s("PopupMenuCommon"));
    for (const char* name : {"GetDayinfo1", "ToolButton1", "ToolButton2", "Copy1", "AddBtn"})
        popupMenu_->addAction(command(name));
    popupMenu_->addSeparator()->setObjectName(s("N3"));
    for (const char* name : {"ChartSettings1", "Describe", "Prompt"})
        popupMenu_->addAction(command(name));
    connect(popupMenu_, &QMenu::aboutToShow, this,
            [this] { command("Describe")->setVisible(false); });

    // The options menu offers the chart menu's last entries, the same commands.
    optionsMenu_ = new QMenu(this);
    optionsMenu_->setObjectName(s("OptionsMenu"));
    for (const char* name : {"ChartSettings1", "Describe", "Prompt"})
        optionsMenu_->addAction(command(name));

    buildHelpMenu();
}

void TMainForm::ToolButton8Click() {
    // Just below the toolbar, at the Options button's left edge.
    const int x = optionsButton_->mapToGlobal(QPoint(0, 0)).x();
    // height - 1 puts the menu's top on the toolbar's last row of pixels.
    const int y = toolBar_->mapToGlobal(QPoint(0, toolBar_->height() - 1)).y();
    optionsMenu_->popup(QPoint(x, y));
}

void TMainForm::ExitBtnClick() { close(); }

void TMainForm::Image1MouseDown(QMouseEvent* event) {
    // The x of any button's press is recorded for other windows through lastChartX. Only the left
    // button opens day info.
    lastChartX_ = static_cast<int>(event->position().x());
    if (event->button() == Qt::LeftButton)
        openDayInfo(chartColumnAt(lastChartX_));
}

} // namespace cyclora::app
