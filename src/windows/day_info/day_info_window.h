#pragma once
// The day info window: one day of the current person in detail. The table of the view's rhythms on
// the left (painted by the day table painter), the day's description on the right in the Primary
// view and a picture in the others; the day steps without bounds, the view follows the main
// window's page.
//
// A new description is chosen only when what the table shows changes (another day, view, person
// or calculation date), never on a mere repaint or a return to the window, so the text stays put
// while other windows pass over it.
#include "engine/date.h"
#include "engine/rhythms.h"
#include "help_viewer/help_topic.h"
#include "windows/day_info/day_info_view.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QPainter;
class QTextEdit;
class QToolButton;

namespace cyclora::session {
class Session;
}

namespace cyclora::dayinfo {

class DayInfoWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayInfoWindow)
public:
    // The objectNames the settings, the key table and the help topics know it and its commands by.
    static constexpr char windowName[] = "DayInfo";
    static constexpr char primaryCommandName[] = "PrimaryBtn";
    static constexpr char secondaryCommandName[] = "SecondaryBtn";
    static constexpr char iChingCommandName[] = "IchingBtn";
    static constexpr char previousCommandName[] = "PreviousBtn";
    static constexpr char nextCommandName[] = "NextBtn";

    explicit DayInfoWindow(session::Session& session, QWidget* parent = nullptr);
    ~DayInfoWindow() override;

    // The main window's way in: shows the day, or gives the focus to the window already shown.
    void showDayOffset(int dayOffset);

    int dayOffset() const { return dayOffset_; }
    DayInfoView view() const { return view_; }
    // Calculation date - 16 + dayOffset.
    engine::Date shownDate() const;
    engine::Date birthDate() const;
    const engine::DayRecord& dayRecord() const { return dayRecord_; }
    int lastStateKey() const { return lastStateKey_; }
    int lastVariant() const { return lastVariant_; }
    const QFont& regularFont() const { return regularFont_; }
    const QFont& boldFont() const { return boldFont_; }

    // The table as the window paints it, onto any painter.
    void paintTable(QPainter& painter) const;

Q_SIGNALS:
    void helpRequested(help::HelpTopic topic);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The landscape and the description in the session's colour scheme.
    void showColourScheme();
    QAction* addCommand(const char* name, const char* text, const char* hint, const QIcon& icon);
    QToolButton* addButton(QAction* action, int x);

    void onActivated();
    void selectView(engine::RhythmFamily view);
    void stepDays(int days);
    // Sets up the view and repaints; a new description when what is shown has changed.
    void showDay();
    void describe();
    bool handleWheel(const QPoint& global, int angleDelta);

    session::Session& session_;
    DayInfoView view_;
    int dayOffset_ = 16;
    QFont regularFont_;
    QFont boldFont_;
    int lastStateKey_ = 0;
    int lastVariant_ = 0;
    engine::DayRecord dayRecord_{};

    // What the table showed at the last showDay; a change picks a new description.
    struct Shown {
        DayInfoView view;
        engine::Date date = 0;
        engine::Date birth = 0;
        QString person;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown_;
    int wheelDelta_ = 0;
    bool wheelWatched_ = false;

    QPixmap tableBackground_;
    QWidget* tablePane_ = nullptr;
    QLabel* familyPicture_ = nullptr;
    QTextEdit* descriptionText_ = nullptr;
    QActionGroup* viewGroup_ = nullptr;
    QToolButton* closeButton_ = nullptr;
};

} // namespace cyclora::dayinfo
