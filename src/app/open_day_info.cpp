// Opening the day info window: the calculation date from the toolbar and Alt+D, the day under
// the pointer from a left click on a chart and from the chart menu.
#include "app/main_form.h"

#include "dayinfo/day_info.h"

namespace cyclora::app {

void TMainForm::ToolButton4Click() { openDayInfo(calculationColumn); }

void TMainForm::GetDayinfo1Click() { openDayInfo(chartColumnAt(lastChartX_)); }

void TMainForm::openDayInfo(int dayOffset) { dayInfo_->showDayOffset(dayOffset); }

} // namespace cyclora::app
