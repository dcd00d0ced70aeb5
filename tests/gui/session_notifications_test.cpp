// Every date and person command tells the windows once: one signal of its kind, none of the others.
#include "main_window_fixture.h"
#include "modal_helper.h"

#include "app/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace cyclora;

namespace {

class SessionNotificationsTest : public MainWindowTest {
protected:
    // Two groups are written, "My profiles" with two persons and "Celebrities" with one, and the
    // window starts before each test.
    void SetUp() override {
        writeDatabase({QStringLiteral("#My profiles"), QStringLiteral("Anna Berg|07.03.1970|F"),
                       QStringLiteral("Bert Berg|01.02.1972|M"), QStringLiteral("#Celebrities"),
                       QStringLiteral("Ada Lovelace|10.12.1815|F")});
        storeMainSettings();
        start();
    }

    // Holds how often each session signal fired. The defaulted equality lets one EXPECT compare
    // all five counts.
    struct Counts {
        int date = 0;
        int person = 0;
        int database = 0;
        int attributes = 0;
        int page = 0;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    // The spies are created just before act runs and are read right after, so only emissions made
    // during act are counted. Emissions queued for a later event loop turn would be missed.
    Counts countDuring(const std::function<void()>& act) {
        session::Session& s = session();
        QSignalSpy date(&s, &session::Session::dateChanged);
        QSignalSpy person(&s, &session::Session::personChanged);
        QSignalSpy database(&s, &session::Session::databaseChanged);
        QSignalSpy attributes(&s, &session::Session::attributesChanged);
        QSignalSpy page(&s, &session::Session::pageChanged);
        act();
        return {static_cast<int>(date.count()), static_cast<int>(person.count()),
                static_cast<int>(database.count()), static_cast<int>(attributes.count()),
                static_cast<int>(page.count())};
    }
    QComboBox* list(const char* name) { return child<QComboBox>(name); }
};

} // namespace

TEST_F(SessionNotificationsTest, EachDateCommandChangesTheDateOnce) {
    using app::Command;
    for (Command command : {Command::DayForward, Command::DayBack, Command::MonthForward,
                            Command::MonthBack, Command::Today, Command::BirthDate}) {
        // The date is reset outside the counted call, to a day that is neither today nor the birth
        // date, so Today and BirthDate also change it.
        session().setCalculationDate(QDate(2001, 6, 15)); // neither today nor the birth date
        const QDate before = session().calculationDate();
        const Counts counts = countDuring([&] { form().command(command).trigger(); });
        EXPECT_EQ(counts, (Counts{1, 0, 0, 0, 0})) << static_cast<int>(command);
        EXPECT_NE(session().calculationDate(), before) << static_cast<int>(command);
        // The date box shows the session's date.
        EXPECT_EQ(child<QDateEdit>(app::MainWindow::dateBoxName)->date(),
                  session().calculationDate());
    }
}

TEST_F(SessionNotificationsTest, ATypedDateChangesTheDateOnce) {
    const Counts counts = countDuring(
        [&] { child<QDateEdit>(app::MainWindow::dateBoxName)->setDate(QDate(1999, 9, 9)); });
    EXPECT_EQ(counts, (Counts{1, 0, 0, 0, 0}));
    EXPECT_EQ(session().calculationDate(), QDate(1999, 9, 9));
}

TEST_F(SessionNotificationsTest, EachPersonChoiceChangesThePersonOnce) {
    QComboBox* groups = list(app::MainWindow::groupListName);
    QComboBox* persons = list(app::MainWindow::personListName);

    Counts counts = countDuring([&] {
        // setCurrentIndex does not emit activated, so the test emits it by hand, the way a user's
        // choice would.
        persons->setCurrentIndex(1);
        Q_EMIT persons->activated(1);
    });
    EXPECT_EQ(counts, (Counts{0, 1, 0, 0, 0}));
    EXPECT_EQ(session().personName(), QStringLiteral("Bert Berg"));

    counts = countDuring([&] {
        // Choosing "Celebrities" selects Ada Lovelace, its only person. That counts as one person
        // change and no database change.
        groups->setCurrentIndex(1);
        Q_EMIT groups->activated(1);
    });
    EXPECT_EQ(counts, (Counts{0, 1, 0, 0, 0}));
    EXPECT_EQ(session().personName(), QStringLiteral("Ada Lovelace"));
    // The person list follows the group, from the session's database.
    EXPECT_EQ(persons->count(), 1);
    EXPECT_EQ(persons->currentText(), QStringLiteral("Ada Lovelace"));
}

TEST_F(SessionNotificationsTest, TheEditorsOkHandsBackThePersonOnce) {
    // The helper clicks OK in the editor once it shows as a modal window. The returned timer is
    // deleted afterwards, and delete on a QPointer that is already null does nothing.
    QPointer<QTimer> ok = whenModal(QStringLiteral("EditDBForm"), [](QWidget& editor) {
        editor.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    const Counts counts =
        countDuring([&] { form().command(app::Command::NamesDatabase).trigger(); });
    delete ok.data();
    // Closing the editor with OK yields one person notification and one database notification.
    EXPECT_EQ(counts, (Counts{0, 1, 1, 0, 0}));
}

TEST_F(SessionNotificationsTest, APageChangeIsOneNotification) {
    auto* pages = child<QTabWidget>(app::MainWindow::pagesName);
    // Selecting tab 2 makes the session's page IChing, with a single pageChanged.
    const Counts counts = countDuring([&] { pages->setCurrentIndex(2); });
    EXPECT_EQ(counts, (Counts{0, 0, 0, 0, 1}));
    EXPECT_EQ(session().page(), engine::RhythmFamily::IChing);
}
