#pragma once
// The program's command line: "--day-info --group NAME --person NAME --date DATE" opens the day
// info window of that person and day, as a reminder's notification asks. Without --day-info the
// command line is not read.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace cyclora::app {

struct DayInfoRequest {
    QString group;
    QString person;
    QDate date;
    QString problem; // what is wrong with the words given; the request is then not followed
};

// Empty when the arguments (the program's name first) hold no --day-info.
std::optional<DayInfoRequest> dayInfoRequest(const QStringList& arguments);

} // namespace cyclora::app
