#include "forecast/day_count.h"

#include "engine/decimal.h"

namespace cyclora::forecast {

int correctDayCount(QString& text) {
    const auto parse = [&text] { return engine::parseDecimal(text.toStdString()); };
    std::optional<std::int32_t> count = parse();
    if (!count)
        text = defaultDayCountText;
    else if (*count > maxFoundDays)
        text = QString::number(maxFoundDays);
    count = parse();
    // A pasted negative count would otherwise never be reached and overrun the list of days.
    if (*count < 1) {
        text = QStringLiteral("1");
        return 1;
    }
    return *count;
}

} // namespace cyclora::forecast
