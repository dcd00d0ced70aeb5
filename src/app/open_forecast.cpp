// The forecast window, opened modally from the Forecast command (the toolbar, Alt+F, Alt+C).
#include "app/main_form.h"

#include "forecast/ui/find_days.h"

namespace cyclora::app {

void TMainForm::ToolButton6Click() {
    // One window for the whole run, so its options are read from the settings once.
    if (!findDays_)
        findDays_ = new forecast::ui::TFindDays(*this, this);
    findDays_->exec();
}

} // namespace cyclora::app
