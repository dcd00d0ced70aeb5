#pragma once
// Paints the day info table onto any QPainter (the window, tests, screenshots): the pale
// background, the title, one row per rhythm of the view with its marks and icons, the overall
// row, and the legend or formula box. Values come from the engine's rows of the day.
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"
#include "engine/date.h"
#include "windows/day_info/day_info_view.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

namespace cyclora::dayinfo {

struct DayTableInput {
    DayInfoView view;
    engine::Date shownDate = 0;
    engine::Date birthDate = 0;
    QString personName;
    const appearance::ChartAttributes* attributes = nullptr; // the rhythms' chart colours
    const QList<QIcon>* smallWeather = nullptr; // indexed by artwork::SmallWeatherImage
    QFont regularFont;
    QFont boldFont;
    QPixmap background; // stretched over the whole table
    appearance::ColourScheme scheme = appearance::ColourScheme::Light; // of texts and lines
};

void paintDayTable(QPainter& painter, QSize size, const DayTableInput& input);

} // namespace cyclora::dayinfo
