#pragma once
// The count box of the forecast window: how many days a search collects.
#include <QString>

namespace cyclora::forecast {

inline constexpr int maxFoundDays = 100;
inline const QString defaultDayCountText = QStringLiteral("20");

// Corrects the box text in place, so the user sees the count used, and returns it (1..100):
// a text that is no integer becomes "20", a count above 100 "100", a count below 1 "1".
int correctDayCount(QString& text);

} // namespace cyclora::forecast
