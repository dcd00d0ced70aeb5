// Moving the calculation date: the six buttons, the date picker and the mouse wheel.
#include "app/main_form.h"

#include "platform/clock.h"
#include "platform/qt_dates.h"

#include <QDateEdit>
#include <QTabWidget>

namespace cyclora::app {

QDate TMainForm::calculationDate() const { return cDate_->date(); }

void TMainForm::setCalculationDate(const QDate& date) {
    cDate_->setDate(date);
    RedrawChart();
}

void TMainForm::TodayBtnClick() { setCalculationDate(context_.clock.today()); }
void TMainForm::DOBBtnClick() { setCalculationDate(platform::fromSerial(birthDate_)); }
void TMainForm::DayPlusClick() { setCalculationDate(calculationDate().addDays(1)); }
void TMainForm::DayMinusClick() { setCalculationDate(calculationDate().addDays(-1)); }
// QDate keeps the day of the month, or takes the last day of a shorter month.
void TMainForm::MonthPlusClick() { setCalculationDate(calculationDate().addMonths(1)); }
void TMainForm::MonthMinusClick() { setCalculationDate(calculationDate().addMonths(-1)); }
void TMainForm::CDateChange() { RedrawChart(); }

bool TMainForm::FormMouseWheel(const QPoint& global, int angleDelta) {
    if (!isActiveWindow() || angleDelta == 0)
        return false;
    // The chart page area as it lies on the screen, whatever the title bar and frame.
    const QRect pageArea(pageControl_->mapToGlobal(QPoint(0, 0)), pageControl_->size());
    if (global.y() < pageArea.top() || global.y() > pageArea.bottom())
        return false;
    // A wheel notch is 120; touchpads send smaller steps, which add up to a day.
    wheelDelta_ += angleDelta;
    while (wheelDelta_ >= 120) {
        wheelDelta_ -= 120;
        DayPlusClick();
    }
    while (wheelDelta_ <= -120) {
        wheelDelta_ += 120;
        DayMinusClick();
    }
    return true;
}

} // namespace cyclora::app
