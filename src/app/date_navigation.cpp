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

bool TMainForm::FormMouseWheel(int globalY, int angleDelta) {
    if (!isActiveWindow() || angleDelta == 0)
        return false;
    const int t = frameGeometry().top() + pageControl_->mapTo(this, QPoint(0, 0)).y() + 15;
    if (globalY < t || globalY > t + pageControl_->height())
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
