// Moving the calculation date: the six buttons, the date box and the mouse wheel. Each sets the
// session's date once; the date box and the charts follow the session.
#include "app/main_window.h"

#include "platform/clock.h"
#include "platform/qt_dates.h"
#include "session/session.h"

#include <QDateEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace cyclora::app {

void MainWindow::showDate() {
    if (dateBox_->date() == session_.calculationDate())
        return; // the box itself told the session: leave the user's typing alone
    const QSignalBlocker blocker(dateBox_);
    dateBox_->setDate(session_.calculationDate());
}

void MainWindow::goToday() { session_.setCalculationDate(session_.context().clock.today()); }

void MainWindow::goBirthDate() {
    session_.setCalculationDate(platform::fromSerial(session_.birthDate()));
}

void MainWindow::moveDays(int days) {
    session_.setCalculationDate(session_.calculationDate().addDays(days));
}

// QDate keeps the day of the month, or takes the last day of a shorter month.
void MainWindow::moveMonths(int months) {
    session_.setCalculationDate(session_.calculationDate().addMonths(months));
}

bool MainWindow::handleWheel(const QPoint& global, int angleDelta) {
    if (!isActiveWindow() || angleDelta == 0)
        return false;
    // The chart page area as it lies on the screen, whatever the title bar and frame.
    const QRect pageArea(pages_->mapToGlobal(QPoint(0, 0)), pages_->size());
    if (global.y() < pageArea.top() || global.y() > pageArea.bottom())
        return false;
    // A wheel notch is 120; touchpads send smaller steps, which add up to a day.
    wheelDelta_ += angleDelta;
    while (wheelDelta_ >= 120) {
        wheelDelta_ -= 120;
        moveDays(1);
    }
    while (wheelDelta_ <= -120) {
        wheelDelta_ += 120;
        moveDays(-1);
    }
    return true;
}

} // namespace cyclora::app
