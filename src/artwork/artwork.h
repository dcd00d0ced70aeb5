// Images of the main window, drawn as SVG: read as drawn at build time at the sizes the windows
// ask for at start, drawn on demand at any other size or device pixel ratio.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace cyclora::artwork {

// Indexes of the small image list (16 x 16).
enum SmallWeatherImage : int {
    SwSun = 0,
    SwSunCloud = 1,
    SwClouds = 2,
    SwRain = 3,
    SwHeart = 4,
    SwStar = 5,
    SwMaleFemale = 6,
    SwMale = 7,
    SwFemale = 8,
    SwArrowDown = 9,
    SwArrowUp = 10,
    SwGroup = 11,
    SwPersonBlue = 12,
    SwPersonGreen = 13,
    SmallWeatherCount = 14
};

// Indexes of the toolbar images (32 x 32).
enum ToolbarImage : int {
    TbPrint = 0,
    TbSave = 1,
    TbDayInfo = 2,
    TbForecast = 3,
    TbOptions = 4,
    TbHelp = 5,
    TbNames = 6,
    TbClose = 7,
    ToolbarCount = 8
};

// Icons beside the About box's links (16 x 16).
enum LinkImage : int {
    LinkMail = 0,
    LinkWeb = 1,
    LinkCount = 2
};

inline constexpr int kPageTabCount = 3; // 0 primary (sun), 1 secondary (moon), 2 I-Ching (yin-yang)

// The icon of a group in the lists: the first two groups have their own.
inline SmallWeatherImage groupImage(qsizetype groupIndex) {
    return groupIndex == 0 ? SwHeart : groupIndex == 1 ? SwStar : SwGroup;
}
// The icon of a person in the lists, by the record's sex letter.
inline SmallWeatherImage personImage(bool female) { return female ? SwPersonBlue : SwPersonGreen; }

// All functions return a null icon or pixmap for an index out of range.
QIcon smallWeatherIcon(int index); // 0..13
// The whole small image list, in index order, made on first use and shared by every window.
const QList<QIcon>& smallWeatherIcons();
QIcon pageTabIcon(int page); // 0..2
QIcon linkIcon(int index);   // LinkMail, LinkWeb
// The normal set as QIcon::Normal, the hot set as QIcon::Active (and Selected).
QIcon toolbarIcon(int index); // 0..7
QPixmap toolbarPixmap(int index, bool hot, qreal devicePixelRatio);
// "HIGH" or "LOW" written bottom-to-top, 17 x 80 logical pixels.
QPixmap highLowImage(bool high, qreal devicePixelRatio);
// One to three blue diamonds, 16 x 6 logical pixels.
QPixmap diamondsImage(int count, qreal devicePixelRatio);
// Previous day (forward false) and next day, 16 x 16.
QIcon stepIcon(bool forward);
// The pale landscape behind the day info table, rendered at `logical` size (stretched); `dark`
// dims it to a night for the dark scheme, light texts standing out from it.
QPixmap landscapeImage(QSize logical, qreal devicePixelRatio, bool dark = false);
// Biorhythm waves; a simplified drawing is used at 16 px and below.
QIcon applicationIcon();

} // namespace cyclora::artwork
