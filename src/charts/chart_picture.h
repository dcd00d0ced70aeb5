#pragma once
// The chart as a picture for printing, saving and the clipboard: the page shown, framed by a
// white margin of 5 pixels, with a bold line naming the person and a footer with the product
// title and the web address. The chart is painted by the chart painter, so a picture, the
// printer and an SVG drawing show what the screen shows, at their own resolution.
#include "charts/chart_geometry.h"
#include "charts/chart_painter.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace cyclora::charts {

// Everything a picture shows, as the main window has it at the moment.
struct PictureSource {
    RhythmFamily page = RhythmFamily::Primary;
    ChartGeometry geometry; // of the chart surfaces
    ChartInput input;
    QFont surfaceFont;  // the chart surfaces' font
    QString personName; // the selected person, may be empty
};

// "Created for " + name + ", " + the date of birth as dd Mon yyyy.
QString personLine(const QString& personName, engine::Date birthDate);
// The footer: the product title, four blanks and the web address.
QString footerText();

// Where the picture goes on a printed page of the given printable size (device pixels): across
// the full width keeping its proportions on a portrait page, over the whole page otherwise.
QRect printTarget(const QSize& page, const QSize& picture);

class ChartPicture {
public:
    // `savedFont`: the main window's font as it was at creation, used for the footer.
    explicit ChartPicture(const QFont& savedFont);

    // Width W + 10, height H + 5 + 2 x the height of "By" in the bold font.
    QSize pictureSize(const ChartGeometry& geometry) const;

    // Paints the picture at its own size in logical pixels onto any painter; `imageScale` is
    // the device pixels per logical pixel the chart's small images are rendered for.
    void paint(QPainter& painter, const PictureSource& source, qreal imageScale) const;

    // The picture in the work bitmap.
    const QImage& composePicture(const PictureSource& source);

    // By the file's suffix: ".png" a PNG, ".svg" an SVG drawing, anything else a BMP at the
    // display's colour depth. False when the file cannot be written.
    bool saveToFile(const QString& fileName, const PictureSource& source);
    // False when the clipboard did not take the image.
    bool copyToClipboard(const PictureSource& source);
    // Paints the picture onto the first page of a printer (or a PDF writer) by the placement
    // rule. False when the device cannot be painted on.
    bool print(QPagedPaintDevice& device, const PictureSource& source) const;

private:
    QFont boldFont() const;

    QFont savedFont_;
    QImage workBitmap_;
};

} // namespace cyclora::charts
