// The main window's controls: toolbar, chart pages, lower panel, status bar and chart menu.
#include "app/charts/chart_surface.h"
#include "app/main_form.h"
#include "app/resources/artwork.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cyclora::app {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

QToolButton* toolButton(QWidget* parent, const char* name, const char* caption, const char* hint,
                        int image) {
    auto* button = new QToolButton(parent);
    button->setObjectName(s(name));
    button->setText(s(caption));
    button->setToolTip(s(hint));
    button->setIcon(toolbarIcon(image));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(54, 52);
    return button;
}

QToolButton* smallButton(QWidget* parent, const char* name, const char* caption, const char* hint,
                         QRect place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(s(name));
    button->setText(s(caption));
    button->setToolTip(s(hint));
    button->setGeometry(place);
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
            exitButton->move(width() - 11 - exitButton->width(), height() - 16 - exitButton->height());
    }
};

} // namespace

void TMainForm::buildLayout() {
    setWindowIcon(applicationIcon());
    setFont(QFont(QStringLiteral("Sans Serif"), 8));
    buildToolBar();
    buildChartPages();
    buildLowerPanel();
    buildStatusBar();
    buildMenu();
}

void TMainForm::buildToolBar() {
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
    auto* print = toolButton(toolBar_, "ToolButton1", "&Print", "Print the chart (Alt+P)", TbPrint);
    auto* save = toolButton(toolBar_, "ToolButton2", "&Save", "Save the picture (Alt+S)", TbSave);
    dayInfoButton_ = toolButton(toolBar_, "ToolButton4", "&Day Info",
                                "Get an exact day information (Alt+D)", TbDayInfo);
    auto* forecast = toolButton(toolBar_, "ToolButton6", "&Forecast",
                                "Check a personal forecast (Alt+F)", TbForecast);
    optionsButton_ = toolButton(toolBar_, "ToolButton8", "&Options", "Options (Alt+O)", TbOptions);
    auto* help = toolButton(toolBar_, "ToolButton9", "&Help", "Help (F1 or Alt+H)", TbHelp);
    toolBar_->addWidget(print);
    toolBar_->addWidget(save);
    gap();
    toolBar_->addWidget(dayInfoButton_);
    toolBar_->addWidget(forecast);
    gap();
    toolBar_->addWidget(optionsButton_);
    toolBar_->addWidget(help);

    // Their windows are not part of the program yet.
    for (QToolButton* later : {print, save, dayInfoButton_, forecast, help})
        later->setEnabled(false);
    connect(optionsButton_, &QToolButton::clicked, this, &TMainForm::ToolButton8Click);
}

void TMainForm::buildChartPages() {
    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(s("PageControl"));
    pageControl_->setIconSize(QSize(20, 20));
    pageControl_->setDocumentMode(false);
    pageControl_->setContextMenuPolicy(Qt::CustomContextMenu);
    static const char* const pageNames[] = {"Page1", "Page2", "Page3"};
    static const char* const captions[] = {"Primary rhythms", "Secondary rhythms", "I-Ching"};
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(pageControl_);
        page->setObjectName(s(pageNames[i]));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* surface = new ChartSurface(static_cast<ChartPage>(i), geometry_, chartImages_,
                                         [this] { return chartInput(); }, page);
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        layout->addWidget(surface);
        surfaces_[i] = surface;
        pageControl_->addTab(page, pageTabIcon(i), s(captions[i]));
        connect(surface, &ChartSurface::mousePressed, this, &TMainForm::Image1MouseDown);
        connect(surface, &QWidget::customContextMenuRequested, this,
                [this, surface](const QPoint& at) { popupMenu_->popup(surface->mapToGlobal(at)); });
    }
    connect(pageControl_, &QTabWidget::currentChanged, this, &TMainForm::PageControlChange);
    connect(pageControl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu_->popup(pageControl_->mapToGlobal(at)); });
    setCentralWidget(pageControl_);
}

void TMainForm::buildLowerPanel() {
    auto* panel = new LowerPanel(this);
    panel1_ = panel;
    panel1_->setObjectName(s("Panel1"));
    panel1_->setFixedHeight(84);

    personBox_ = new QGroupBox(s(" Person "), panel1_);
    personBox_->setObjectName(s("GroupBox1"));
    personBox_->setGeometry(8, 8, 193, 69);
    pName_ = new QComboBox(personBox_);
    pName_->setObjectName(s("PName"));
    pName_->setGeometry(8, 16, 178, 22);
    group1_ = new QComboBox(personBox_);
    group1_->setObjectName(s("Group1"));
    group1_->setGeometry(8, 41, 121, 22);
    auto* addBtn = new QPushButton(s("&Edit"), personBox_);
    addBtn->setObjectName(s("AddBtn"));
    addBtn->setToolTip(s("Open Names Database (Alt+E)"));
    addBtn->setGeometry(136, 41, 49, 22);
    addBtn->setEnabled(false); // the editor is not part of the program yet
    for (QComboBox* list : {pName_, group1_})
        list->setIconSize(QSize(16, 16));
    connect(group1_, &QComboBox::activated, this, &TMainForm::Group1Change);
    connect(pName_, &QComboBox::activated, this, &TMainForm::PNameChange);

    auto* dateBox = new QGroupBox(s(" Calculation date "), panel1_);
    dateBox->setObjectName(s("GroupBox2"));
    dateBox->setGeometry(208, 8, 177, 69);
    cDate_ = new QDateEdit(dateBox);
    cDate_->setObjectName(s("CDate"));
    // A little wider than designed: the drop-down arrow takes room the text needs.
    cDate_->setGeometry(8, 16, 103, 21);
    cDate_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    cDate_->setDisplayFormat(s("dd MMM yyyy"));
    cDate_->setCalendarPopup(true);
    cDate_->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    cDate_->setToolTip(s("Set a calculation date"));
    connect(cDate_, &QDateEdit::dateChanged, this, &TMainForm::CDateChange);

    struct Move {
        const char* name;
        const char* caption;
        const char* hint;
        QRect place;
        void (TMainForm::*action)();
    };
    const Move moves[] = {
        {"MonthMinus", "<<", "Previous month (Page Up)", QRect(8, 41, 25, 21), &TMainForm::MonthMinusClick},
        {"DayMinus", "<", "Previous day (Left)", QRect(32, 41, 25, 21), &TMainForm::DayMinusClick},
        {"DayPlus", ">", "Next day (Right)", QRect(56, 41, 25, 21), &TMainForm::DayPlusClick},
        {"MonthPlus", ">>", "Next month (Page Down)", QRect(80, 41, 25, 21), &TMainForm::MonthPlusClick},
        {"TodayBtn", "&Today", "See today's rhythms (End or Alt+T)", QRect(112, 16, 57, 21), &TMainForm::TodayBtnClick},
        {"DOBBtn", "DO&B", "See rhythms at birth (Home or Alt+B)", QRect(112, 41, 57, 21), &TMainForm::DOBBtnClick},
    };
    for (const Move& move : moves) {
        QToolButton* button = smallButton(dateBox, move.name, move.caption, move.hint, move.place);
        connect(button, &QToolButton::clicked, this, move.action);
    }

    exitBtn_ = new QToolButton(panel1_);
    exitBtn_->setObjectName(s("ExitBtn"));
    exitBtn_->setText(s("Close"));
    exitBtn_->setToolTip(s("Close the program (ESC)"));
    exitBtn_->setIcon(QIcon(toolbarPixmap(TbClose, false, devicePixelRatioF())));
    exitBtn_->setIconSize(QSize(32, 32));
    exitBtn_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    exitBtn_->setFixedSize(55, 52);
    panel->exitButton = exitBtn_;
    // The Close button swaps its picture while it is held down.
    connect(exitBtn_, &QToolButton::pressed, this, [this] {
        exitBtn_->setIcon(QIcon(toolbarPixmap(TbClose, true, devicePixelRatioF())));
    });
    connect(exitBtn_, &QToolButton::released, this, [this] {
        exitBtn_->setIcon(QIcon(toolbarPixmap(TbClose, false, devicePixelRatioF())));
    });
    connect(exitBtn_, &QToolButton::clicked, this, &QWidget::close);

    // The panel sits between the chart pages and the status bar.
    auto* bottomDock = new QToolBar(this);
    bottomDock->setObjectName(s("Panel1Bar"));
    bottomDock->setMovable(false);
    bottomDock->setFloatable(false);
    bottomDock->setContextMenuPolicy(Qt::PreventContextMenu);
    bottomDock->setStyleSheet(s("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    bottomDock->addWidget(panel1_);
    panel1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addToolBar(Qt::BottomToolBarArea, bottomDock);
}

void TMainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(s("StatusBar1"));
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(true);
    const int widths[] = {170, 220, 260, 50};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFixedWidth(widths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel);
        statusPanels_[i] = panel;
    }
}

void TMainForm::buildMenu() {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(s("PopupMenuCommon"));
    auto item = [this](const char* name, const char* caption) {
        QAction* action = popupMenu_->addAction(s(caption));
        action->setObjectName(s(name));
        return action;
    };
    QAction* dayInfo = item("GetDayinfo1", "Get &day info (Alt+D)");
    QAction* print = item("PrintPicture1", "&Print Picture (Alt+P)");
    QAction* save = item("SavePicture2", "&Save Picture (Alt+S)");
    QAction* copy = item("Copy1", "Copy to clipboard (Ctrl+C)");
    QAction* names = item("NamesDB", "Names Database (Alt+E)");
    QAction* separator = popupMenu_->addSeparator();
    separator->setObjectName(s("N3"));
    QAction* charts = item("ChartSettings1", "Charts");
    describe_ = item("Describe", "Show details");
    describe_->setCheckable(true);
    describe_->setVisible(false);
    prompt_ = item("Prompt", "Show startup prompt");
    prompt_->setCheckable(true);
    chartOnlyItems_ = {dayInfo, print, save, copy, names, separator};
    // Their windows are not part of the program yet.
    for (QAction* later : {dayInfo, print, save, copy, names, charts})
        later->setEnabled(false);
    connect(prompt_, &QAction::triggered, this, &TMainForm::PromptClick);
    connect(describe_, &QAction::triggered, this, &TMainForm::DescribeClick);
    connect(popupMenu_, &QMenu::aboutToShow, this, [this] { describe_->setVisible(false); });
}

void TMainForm::ToolButton8Click() {
    for (QAction* action : chartOnlyItems_)
        action->setVisible(false);
    const QPoint at = optionsButton_->mapToGlobal(QPoint(0, optionsButton_->height()));
    popupMenu_->exec(QPoint(at.x(), toolBar_->mapToGlobal(QPoint(0, toolBar_->height() - 1)).y()));
    for (QAction* action : chartOnlyItems_)
        action->setVisible(true);
}

void TMainForm::Image1MouseDown(QMouseEvent* event) {
    lastChartX_ = static_cast<int>(event->position().x());
    // A left click opens the day under the pointer once the day info window exists.
}

} // namespace cyclora::app
