#pragma once

namespace cyclora::shared {

// The chart pages of the main window, in tab order.
enum class ChartPage {
    Primary = 0,
    Secondary = 1,
    IChing = 2
};

} // namespace cyclora::shared
