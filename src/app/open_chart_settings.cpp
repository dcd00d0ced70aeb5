// The "Charts" command: the chart settings window, modal, then the chart in its new lines.
#include "app/main_form.h"

#include "appearance/ui/chart_settings_window.h"

namespace cyclora::app {

void TMainForm::ChartSettings1Click() {
    if (!cColors_)
        cColors_ = std::make_unique<appearance::TCColors>(*this, this);
    cColors_->exec();
    RedrawChart();
}

} // namespace cyclora::app
