#pragma once
// The compatibility window: the person shown in the main window beside a second one chosen here.
// Both people's curves of the page shown, over the chart's 32 days, and how well each rhythm of
// the two runs together, with a line in words. It reads everything but the second person from the
// session and follows its date, person, page and colours while it is open.
#include "engine/compatibility.h"
#include "help_viewer/help_topic.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace cyclora::session {
class Session;
class GroupListModel;
class PersonListModel;
} // namespace cyclora::session

namespace cyclora::compatibility {

class CompatibilityChart;

class CompatibilityWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompatibilityWindow)
public:
    // The objectNames the settings, the help topics and the tests know it and its controls by.
    static constexpr char windowName[] = "CompatibilityForm";
    static constexpr char groupListName[] = "CompareGroup";
    static constexpr char personListName[] = "ComparePerson";
    static constexpr char chartName[] = "CompareChart";
    static constexpr char tableName[] = "CompareTable";
    static constexpr char overallName[] = "OverallBox";

    explicit CompatibilityWindow(session::Session& session, QWidget* parent = nullptr);
    ~CompatibilityWindow() override;

    // The main window's way in: shows the window, or gives the focus to the one already shown.
    void open();

    // The second person, by group and index in the session's database.
    void chooseSecondPerson(int group, int person);
    int secondGroup() const { return secondGroup_; }
    int secondPerson() const { return secondPerson_; }
    // The second person's birth date; none while no person of a readable date is chosen.
    std::optional<engine::Date> secondBirth() const;
    // What the window shows; none without a second birth date.
    const std::optional<engine::Compatibility>& shown() const { return shown_; }

Q_SIGNALS:
    void helpRequested(help::HelpTopic topic);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void subscribe();
    // Everything shown, from the session and the chosen second person.
    void refresh();
    void showFirstPerson();
    void showNumbers();
    // After the database changed: the same indexes, kept within its groups and persons.
    void keepChoiceInRange();

    session::Session& session_;
    int secondGroup_ = 0;
    int secondPerson_ = 0;
    std::optional<engine::Compatibility> shown_;

    session::GroupListModel* groups_ = nullptr;
    session::PersonListModel* persons_ = nullptr;
    QLabel* firstPersonLabel_ = nullptr;
    QComboBox* groupList_ = nullptr;
    QComboBox* personList_ = nullptr;
    QLabel* secondBirthLabel_ = nullptr;
    CompatibilityChart* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLineEdit* overallBox_ = nullptr;
    QLabel* overallLine_ = nullptr;
};

} // namespace cyclora::compatibility
