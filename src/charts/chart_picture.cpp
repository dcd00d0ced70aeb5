/*
 * Composes the chart as a picture: a white canvas, then the chart page painted by paintChartPage
 * inside a 5-pixel margin and clipped to the surface, then a row below it with the person line on
 * the left and the footer on the right. paint draws at the picture's logical size with fonts
 * resized for the device's dpi. composePicture paints into a reused work bitmap, which saveToFile
 * and copyToClipboard use. An SVG is instead painted through the picture module. print scales the
 * painter so that the logical picture fills its place on the page.
 */
#include "charts/chart_picture.h"

#include "charts/chart_images.h"
#include "engine/date_text.h"
#include "platform/gdi_drawing.h"
#include "platform/picture_module.h"
#include "platform/qt_text.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>

#include <cmath>

namespace cyclora::charts {

namespace {

constexpr int pictureMargin = 5;

qreal screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, 96 dpi is assumed.
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// The font that covers as many logical pixels on a device of `deviceDpi` as `font` covers on
// the screen, so a picture keeps its layout on a printer or in an SVG drawing.
QFont fontForDevice(const QFont& font, int deviceDpi) {
    // A font with no point size, or a device reporting no dpi, keeps the font unchanged.
    if (font.pointSizeF() <= 0 || deviceDpi <= 0)
        return font;
    QFont adjusted(font);
    // Example: a 9 pt font on a 96 dpi screen becomes 1.44 pt on a 600 dpi device. Both cover 12
    // device pixels.
    adjusted.setPointSizeF(font.pointSizeF() * screenDpi() / deviceDpi);
    return adjusted;
}

// The image format of the display's colour depth.
QImage::Format displayFormat() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, or a depth not listed below, the format is RGB32.
    switch (screen ? screen->depth() : 32) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Indexed8;
    case 15: return QImage::Format_RGB555;
    case 16: return QImage::Format_RGB16;
    case 24: return QImage::Format_RGB888;
    default: return QImage::Format_RGB32;
    }
}

bool writeAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // cancelWriting leaves any existing file untouched. Only commit replaces it.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QString personLine(const QString& personName, engine::Date birthDate) {
    return QStringLiteral("Created for ") + personName + QStringLiteral(", ") +
           platform::toQString(engine::formatDateLong(birthDate));
}

QString footerText() {
    return platform::toQString(engine::productTitle) + QStringLiteral("    ") +
           platform::toQString(engine::makerWebAddress);
}

QRect printTarget(const QSize& page, const QSize& picture) {
    if (page.width() < page.height() && picture.width() > 0) {
        // The 64-bit product keeps large pages from overflowing. Example: page 1000x1400 and
        // picture 660x400 give a target height of 1000 * 400 / 660 = 606.
        const auto height = static_cast<int>(static_cast<qint64>(page.width()) * picture.height() /
                                             picture.width());
        return QRect(0, 0, page.width(), height);
    }
    return QRect(QPoint(0, 0), page);
}

ChartPicture::ChartPicture(const QFont& savedFont) : savedFont_(savedFont) {}

QFont ChartPicture::boldFont() const {
    QFont bold(savedFont_);
    bold.setBold(true);
    return bold;
}

QSize ChartPicture::pictureSize(const ChartGeometry& g) const {
    const int th = QFontMetrics(boldFont()).height();
    return {g.surfaceWidth + 2 * pictureMargin, g.surfaceHeight + pictureMargin + 2 * th};
}

void ChartPicture::paint(QPainter& p, const PictureSource& source, qreal imageScale) const {
    const QSize size = pictureSize(source.geometry);
    // A painter without a device gives dpi 0, and the fonts then stay as they are.
    const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
    const int th = QFontMetrics(boldFont()).height();
    const int H = source.geometry.surfaceHeight;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);

    // Without attributes, only the white canvas, the footer and the person line are painted.
    if (source.input.attributes) {
        p.save();
        p.translate(pictureMargin, pictureMargin);
        p.setClipRect(QRect(0, 0, source.geometry.surfaceWidth, H));
        paintChartPage(p, source.page, source.geometry, source.input, loadChartImages(imageScale),
                       fontForDevice(source.surfaceFont, dpi));
        p.restore();
    }

    p.setPen(Qt::black);
    // The text row sits half a bold line height below the chart surface.
    const int y = static_cast<int>(H + 2 * th * 0.25);
    p.setFont(fontForDevice(savedFont_, dpi));
    const QString footer = footerText();
    // The footer is right-aligned 10 pixels inside the picture's right edge.
    const int footerX = size.width() - p.fontMetrics().horizontalAdvance(footer) - 5 - 5;
    platform::textOut(p, footerX, y, footer);

    // A long name ends in "..." before the footer instead of running over it.
    p.setFont(fontForDevice(boldFont(), dpi));
    const int personX = 10;
    const QString line =
        p.fontMetrics().elidedText(personLine(source.personName, source.input.birthDate),
                                   Qt::ElideRight, std::max(0, footerX - personX - 10));
    platform::textOut(p, personX, y, line);
    p.restore();
}

const QImage& ChartPicture::composePicture(const PictureSource& source) {
    const QSize size = pictureSize(source.geometry);
    // The bitmap is reallocated only when the size changes. The returned reference is repainted by
    // the next call.
    if (workBitmap_.size() != size)
        workBitmap_ = QImage(size, QImage::Format_RGB32);
    QPainter painter(&workBitmap_);
    paint(painter, source, 1.0);
    return workBitmap_;
}

bool ChartPicture::saveToFile(const QString& fileName, const PictureSource& source) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (suffix == QLatin1String("svg")) {
        const platform::PictureModule* module = platform::pictureModule();
        // Vectors and text stay sharp at any size; the small images get room for a zoom.
        if (!module ||
            !module->writeSvg(buffer, pictureSize(source.geometry), qRound(screenDpi()),
                              personLine(source.personName, source.input.birthDate), footerText(),
                              [&](QPainter& painter) { paint(painter, source, 4.0); }))
            return false;
    } else {
        const QImage& picture = composePicture(source);
        const bool png = suffix == QLatin1String("png");
        // PNG keeps RGB32. BMP is converted to the display's depth.
        const QImage image = png ? picture : picture.convertToFormat(displayFormat());
        if (!image.save(&buffer, png ? "PNG" : "BMP"))
            return false;
    }
    buffer.close();
    // The whole file is encoded in memory first, so a failed encoding writes nothing.
    return writeAtomically(fileName, bytes);
}

bool ChartPicture::copyToClipboard(const PictureSource& source) {
    const QImage& picture = composePicture(source);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || picture.isNull())
        return false;
    clipboard->setImage(picture);
    const QMimeData* data = clipboard->mimeData();
    // Success is judged by reading the image back from the clipboard.
    return data && data->hasImage();
}

bool ChartPicture::print(QPagedPaintDevice& device, const PictureSource& source) const {
    const QSize picture = pictureSize(source.geometry);
    if (picture.isEmpty())
        return false;
    // The orientation is set before painting begins.
    device.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The printable area is in device pixels at the device's dpi.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRect target = printTarget(page.size(), picture);
    const qreal sx = static_cast<qreal>(target.width()) / picture.width();
    const qreal sy = static_cast<qreal>(target.height()) / picture.height();
    painter.scale(sx, sy);
    // The images are rendered at the larger scale rounded up, so that they are not enlarged on the
    // page. Example: 4.3 gives 5.
    paint(painter, source, std::ceil(std::max(sx, sy)));
    return painter.end();
}

} // namespace cyclora::charts
