#pragma once
// Between QDate and the engine's day serial.
#include "engine/date.h"

#include <QDate>

namespace cyclora::platform {

// QDate's Julian day of 30 December 1899, the serial's day 0.
inline constexpr qint64 serialEpochJulianDay = 2415019;

inline engine::Date toSerial(const QDate& date) {
    return static_cast<engine::Date>(date.toJulianDay() - serialEpochJulianDay);
}

inline QDate fromSerial(engine::Date date) {
    return QDate::fromJulianDay(engine::wholeDays(date) + serialEpochJulianDay);
}

} // namespace cyclora::platform
