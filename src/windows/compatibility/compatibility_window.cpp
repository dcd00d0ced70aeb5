/*
 * Compares the person shown in the main window with a second person chosen from the names database
 * by group and person index. The two lists are backed by the session's list models. The choice is
 * held as two indexes, which keepChoiceInRange clamps before use and secondBirth turns into a
 * birth date. refresh rebuilds every label, table cell and the chart from the session as it is
 * now. Session signals trigger it only while the window is visible, and open() triggers it before
 * showing.
 */
#include "windows/compatibility/compatibility_window.h"

#include "appearance/rhythm_pen.h"
#include "engine/date_text.h"
#include "platform/qt_text.h"
#include "session/name_list_models.h"
#include "session/session.h"
#include "windows/compatibility/compatibility_chart.h"
#include "windows/desktop/input_habits.h"
#include "windows/place/window_place.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cyclora::compatibility {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }
QString q(std::string_view text) { return platform::toQString(text); }

QString bornText(engine::Date birth) {
    return s("born ") + QString::fromStdString(engine::formatDateLong(birth));
}

// The table has one row per rhythm, at that rhythm's index, plus one more row at this index for
// the overall value.
constexpr int overallRow = engine::rhythmCount;
// Column indexes of the table: 0 name, 1 percent, 2 words.
enum Column { NameColumn, PercentColumn, WordsColumn };

} // namespace

CompatibilityWindow::CompatibilityWindow(session::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QLatin1String(windowName));
    setWindowTitle(s(" Compatibility"));
    setAccessibleName(s("Compatibility"));
    // Made once and kept for the run; closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    // Set before the place is restored, so a stored size (read because withSize is true) replaces
    // 720 by 600.
    resize(720, 600);
    settings::restoreWindowPlace(*this, session_.context().settings, true);

    // At first someone other than the person shown: the first such person of the database.
    const namesdb::NamesDatabase& database = session_.database();
    // Searches in database order. If the main window shows group 0 person 0, this picks group 0
    // person 1, or the first person of group 1 when group 0 has only one person.
    bool found = false;
    for (int g = 0; g < database.groupCount() && !found; ++g) {
        for (int p = 0; p < database.group(g).persons.size() && !found; ++p) {
            found = g != session_.groupIndex() || p != session_.personIndex();
            if (found) {
                secondGroup_ = g;
                secondPerson_ = p;
            }
        }
    }
    // Clamps whatever indexes the search left, then fills the lists and figures.
    chooseSecondPerson(secondGroup_, secondPerson_);
    subscribe();
}

CompatibilityWindow::~CompatibilityWindow() = default;

void CompatibilityWindow::buildControls() {
    // Both models are children of the window; the combo boxes below show them.
    groups_ = new session::GroupListModel(session_, this);
    persons_ = new session::PersonListModel(session_, this);

    auto* firstCaption = new QLabel(s("Solid lines:"), this);
    firstPersonLabel_ = new QLabel(this);
    firstPersonLabel_->setObjectName(s("FirstPerson"));
    firstPersonLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* secondCaption = new QLabel(s("Dashed lines:"), this);
    // On Linux a screen reader names a list by its label, and says the entry shown.
    auto* groupCaption = new QLabel(s("&Group:"), this);
    auto* personCaption = new QLabel(s("&Person:"), this);
    groupList_ = new QComboBox(this);
    groupList_->setObjectName(QLatin1String(groupListName));
    groupList_->setAccessibleName(s("Compare with group"));
    groupList_->setToolTip(s("The group of the person to compare with"));
    groupList_->setModel(groups_);
    personList_ = new QComboBox(this);
    personList_->setObjectName(QLatin1String(personListName));
    personList_->setAccessibleName(s("Compare with person"));
    personList_->setToolTip(s("The person to compare with"));
    personList_->setModel(persons_);
    groupCaption->setBuddy(groupList_);
    personCaption->setBuddy(personList_);
    for (QComboBox* list : {groupList_, personList_}) {
        list->setIconSize(QSize(16, 16));
        // As in the main window: a large group is listed without measuring every name.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(18);
        if (auto* rows = qobject_cast<QListView*>(list->view()))
            rows->setUniformItemSizes(true);
        platform::ignoreWheelUnlessFocused(*list);
    }
    secondBirthLabel_ = new QLabel(this);
    secondBirthLabel_->setObjectName(s("SecondBirth"));
    // A newly chosen group always starts at its first person.
    connect(groupList_, &QComboBox::activated, this,
            [this](int group) { chooseSecondPerson(group, 0); });
    // A newly chosen person keeps the current group.
    connect(personList_, &QComboBox::activated, this,
            [this](int person) { chooseSecondPerson(secondGroup_, person); });

    chart_ = new CompatibilityChart(
        [this] {
            CompatibilityChartInput input;
            input.page = session_.page();
            input.calculationDate = session_.calculationSerial();
            input.firstBirth = session_.birthDate();
            input.secondBirth = secondBirth();
            input.attributes = &session_.chartAttributes();
            input.scheme = session_.colourScheme();
            return input;
        },
        this);
    chart_->setObjectName(QLatin1String(chartName));
    chart_->setAccessibleName(s("Compatibility chart"));
    chart_->setAccessibleDescription(
        s("The curves of the page shown in the main window: solid for the person shown there, "
          "dashed for the person compared with"));

    table_ = new QTableWidget(overallRow + 1, 3, this);
    table_->setObjectName(QLatin1String(tableName));
    table_->setAccessibleName(s("Compatibility of each rhythm"));
    table_->setHorizontalHeaderLabels({s("Rhythm"), s("Percent"), s("In words")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // Each row is one text line plus 4 pixels, so with a 16-pixel line every row is 20 high.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row <= overallRow; ++row) {
        const QString name =
            row == overallRow ? s("Overall") : q(engine::rhythmName(static_cast<engine::Rhythm>(row)));
        // Items are created only here; refresh and showNumbers just change their texts and
        // colours, and rely on every cell existing.
        auto* nameItem = new QTableWidgetItem(name);
        if (row == overallRow) {
            QFont bold = nameItem->font();
            bold.setBold(true);
            nameItem->setFont(bold);
        }
        table_->setItem(row, NameColumn, nameItem);
        auto* percentItem = new QTableWidgetItem;
        percentItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, PercentColumn, percentItem);
        table_->setItem(row, WordsColumn, new QTableWidgetItem);
    }
    // Header, every row and both frame edges: the table is exactly tall enough for all its rows,
    // which is why its scroll bars are off.
    const int tableHeight = table_->horizontalHeader()->sizeHint().height() +
                            (overallRow + 1) * table_->verticalHeader()->defaultSectionSize() +
                            2 * table_->frameWidth();
    table_->setFixedHeight(tableHeight);
    table_->setMinimumWidth(300);

    auto* overallCaption = new QLabel(s("&Overall:"), this);
    overallBox_ = new QLineEdit(this);
    overallBox_->setObjectName(QLatin1String(overallName));
    overallBox_->setAccessibleName(s("Overall compatibility"));
    overallBox_->setReadOnly(true);
    overallBox_->setMaximumWidth(80);
    overallCaption->setBuddy(overallBox_);
    overallLine_ = new QLabel(this);
    overallLine_->setObjectName(s("OverallWords"));
    overallLine_->setWordWrap(true);
    overallLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* helpButton = new QPushButton(s("&Help"), this);
    helpButton->setObjectName(s("HelpBtn"));
    helpButton->setToolTip(s("Help (F1)"));
    auto* closeButton = new QPushButton(s("&Close"), this);
    closeButton->setObjectName(s("ExitBtn"));
    closeButton->setToolTip(s("Close the window (ESC)"));
    // The window only emits the topic; whatever is connected to helpRequested opens the help.
    connect(helpButton, &QPushButton::clicked, this,
            [this] { Q_EMIT helpRequested(help::HelpTopic::Compatibility); });
    // close() runs closeEvent, which stores the place and size.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* people = new QGridLayout;
    people->addWidget(firstCaption, 0, 0);
    people->addWidget(firstPersonLabel_, 0, 1, 1, 3);
    auto* choice = new QHBoxLayout;
    choice->addWidget(groupCaption);
    choice->addWidget(groupList_);
    choice->addSpacing(8);
    choice->addWidget(personCaption);
    choice->addWidget(personList_);
    choice->addSpacing(8);
    choice->addWidget(secondBirthLabel_, 1);
    people->addWidget(secondCaption, 1, 0);
    people->addLayout(choice, 1, 1, 1, 3);
    people->setColumnStretch(3, 1);

    auto* overallRowLayout = new QHBoxLayout;
    overallRowLayout->addWidget(overallCaption);
    overallRowLayout->addWidget(overallBox_);
    overallRowLayout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(helpButton);
    buttons->addWidget(closeButton);
    auto* side = new QVBoxLayout;
    side->addLayout(overallRowLayout);
    side->addWidget(overallLine_, 1);
    side->addLayout(buttons);

    auto* lower = new QHBoxLayout;
    lower->addWidget(table_, 0);
    lower->addLayout(side, 1);

    // Only the chart stretches vertically; the table's height is fixed.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(people);
    layout->addWidget(chart_, 1);
    layout->addLayout(lower);

    // The chart keeps a QWidget's default focus policy and takes no focus, so Tab passes from the
    // lists straight to the table.
    setTabOrder(groupList_, personList_);
    setTabOrder(personList_, table_);
    setTabOrder(table_, overallBox_);
    setTabOrder(overallBox_, helpButton);
    setTabOrder(helpButton, closeButton);
}

void CompatibilityWindow::subscribe() {
    // While the window is open it shows the session as it is now.
    const auto follow = [this] {
        // Changes are skipped while the window is hidden; open() refreshes before showing, so the
        // window never shows stale figures.
        if (isVisible())
            refresh();
    };
    connect(&session_, &session::Session::dateChanged, this, follow);
    connect(&session_, &session::Session::personChanged, this, follow);
    connect(&session_, &session::Session::pageChanged, this, follow);
    connect(&session_, &session::Session::attributesChanged, this, follow);
    connect(&session_, &session::Session::colourSchemeChanged, this, follow);
    // The name lists have started afresh by now (they subscribed first).
    connect(&session_, &session::Session::databaseChanged, this, [this, follow] {
        // A new database can end before the old indexes, so the choice is clamped before refresh
        // reads it.
        keepChoiceInRange();
        follow();
    });
}

void CompatibilityWindow::open() {
    // Refreshed before show(), so the first paint already has the current figures.
    refresh();
    show();
    raise();
    activateWindow();
    personList_->setFocus();
}

void CompatibilityWindow::chooseSecondPerson(int group, int person) {
    secondGroup_ = group;
    secondPerson_ = person;
    // The clamp also sets both lists' current entries, so a choice made in code shows in the
    // lists.
    keepChoiceInRange();
    refresh();
}

void CompatibilityWindow::keepChoiceInRange() {
    const namesdb::NamesDatabase& database = session_.database();
    // An out-of-range group falls back to 0 even when the database has no groups; the person count
    // then comes out as 0.
    if (secondGroup_ < 0 || secondGroup_ >= database.groupCount())
        secondGroup_ = 0;
    const qsizetype persons =
        database.groupCount() > 0 ? database.group(secondGroup_).persons.size() : 0;
    if (secondPerson_ < 0 || secondPerson_ >= persons)
        secondPerson_ = persons > 0 ? 0 : -1;
    // The person model is switched to the chosen group before its index is set, so that index
    // selects a row of that group.
    if (persons_->group() != secondGroup_)
        persons_->showGroup(secondGroup_);
    groupList_->setCurrentIndex(secondGroup_);
    personList_->setCurrentIndex(secondPerson_);
}

std::optional<engine::Date> CompatibilityWindow::secondBirth() const {
    const namesdb::NamesDatabase& database = session_.database();
    // Any index out of range gives no date.
    if (secondGroup_ < 0 || secondGroup_ >= database.groupCount() || secondPerson_ < 0 ||
        secondPerson_ >= database.group(secondGroup_).persons.size())
        return std::nullopt;
    // This can itself hold no date when the entry's birth date cannot be read; showNumbers reports
    // that case.
    return database.group(secondGroup_).persons.at(secondPerson_).birthDate();
}

// Recolours the rhythm names, rewrites the first person's line and every figure, then schedules a
// repaint of the chart.
void CompatibilityWindow::refresh() {
    // The names in their curves' colours, as the chart's legend shows them.
    for (int row = 0; row < overallRow; ++row)
        table_->item(row, NameColumn)
            ->setForeground(appearance::rhythmNameColour(
                session_.chartAttributes()[static_cast<std::size_t>(row)], session_.colourScheme()));
    showFirstPerson();
    showNumbers();
    chart_->update();
}

void CompatibilityWindow::showFirstPerson() {
    const QString name = session_.personName();
    // An empty birth date text means the main window shows nobody. A person with no name shows
    // only "born" and the date.
    if (session_.birthDateText().isEmpty())
        firstPersonLabel_->setText(s("no person is shown in the main window"));
    else
        firstPersonLabel_->setText((name.isEmpty() ? QString() : name + s(", ")) +
                                   bornText(session_.birthDate()));
}

void CompatibilityWindow::showNumbers() {
    const std::optional<engine::Date> second = secondBirth();
    // Cleared first, so a comparison that cannot be made never leaves old figures behind.
    shown_.reset();
    // Both births are needed: the second from the database and the first from the main window.
    if (second && !session_.birthDateText().isEmpty())
        shown_ = engine::compareBirths(session_.birthDate(), *second);

    if (!second) {
        secondBirthLabel_->clear();
        const namesdb::NamesDatabase& database = session_.database();
        // A person index of 0 or more means the person exists but their birth date is unreadable;
        // -1 comes from an empty group.
        if (secondPerson_ >= 0) {
            const namesdb::Person& person = database.group(secondGroup_).persons.at(secondPerson_);
            overallLine_->setText(s("The date of birth of ") + person.name().toString() +
                                  s(" cannot be read: ") + person.birthDateProblem());
        } else {
            overallLine_->setText(s("This group has no persons: choose another group."));
        }
    } else {
        secondBirthLabel_->setText(bornText(*second));
    }

    for (int row = 0; row <= overallRow; ++row) {
        QString percent;
        QString words;
        // Without a comparison, both cells are emptied, the overall row's included.
        if (shown_) {
            const int value = row == overallRow
                                  ? shown_->overall
                                  : shown_->percents[static_cast<std::size_t>(row)];
            percent = QString::number(value);
            // The overall row goes through the same banding as the rhythm rows.
            words = q(engine::bandWords(engine::compatibilityBand(value)));
        }
        table_->item(row, PercentColumn)->setText(percent);
        table_->item(row, WordsColumn)->setText(words);
    }
    if (shown_) {
        const engine::CompatibilityBand band = engine::compatibilityBand(shown_->overall);
        overallBox_->setText(QString::number(shown_->overall) + s(" %"));
        // "day" is used only for exactly 1: daysApart 1 reads "Born 1 day apart.", and 12 reads
        // "Born 12 days apart."
        overallLine_->setText(
            q(engine::bandLine(band)) + s("\n\nBorn ") + QString::number(shown_->daysApart) +
            (shown_->daysApart == 1 ? s(" day") : s(" days")) + s(" apart."));
    } else {
        overallBox_->clear();
    }
}

void CompatibilityWindow::closeEvent(QCloseEvent* event) {
    // true: the size is stored as well, matching the restore in the constructor.
    settings::storeWindowPlace(*this, session_.context().settings, true);
    QWidget::closeEvent(event);
}

} // namespace cyclora::compatibility
