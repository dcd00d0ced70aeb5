/*
 * Supplies the program's icons and pixmaps, all drawn from SVG files in a compiled-in Qt resource
 * bundle. Each image is first looked for as bare pixels drawn in advance at the exact pixel size,
 * otherwise drawn now through the picture module, otherwise left transparent; the result is kept
 * in QPixmapCache under its file, size and disabled flag. Icons wrap SvgIconEngine, which picks a
 * file by requested size and mode and goes through the same cache. The public functions map
 * indexes to file names through constant tables, and each that builds an icon or pixmap registers
 * the resources before reading them.
 */
#include "artwork/artwork.h"

#include "artwork/raw_pixels.h"
#include "platform/picture_module.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>

#include <array>
#include <climits>
#include <utility>
#include <vector>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initArtworkResources() { Q_INIT_RESOURCE(artwork); }

namespace cyclora::artwork {
namespace {

// The static initializer runs the registration exactly once, even when called from several
// threads.
void ensureResources() {
    static const bool done = (initArtworkResources(), true);
    (void)done;
}

// For example "link_0_mail.svg" becomes ":/artwork/link_0_mail.svg".
QString path(const char* file) { return QStringLiteral(":/artwork/") + QLatin1String(file); }

// Drawn now from the SVG; all transparent when the pictures module cannot be loaded.
QImage drawnSvg(const QString& file, QSize pixels) {
    if (const platform::PictureModule* module = platform::pictureModule())
        return module->drawSvg(file, pixels);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The picture as drawn at build time at exactly `pixels`, or drawn now from the SVG where that
// size was not drawn in advance.
QImage picture(const QString& file, QSize pixels) {
    // The name drops the directory and the last four characters (".svg"):
    // ":/artwork/toolbar_0_print.svg" at 32 x 32 looks for
    // ":/artwork/pixels/toolbar_0_print-32x32.rgba".
    const QResource ready(QStringLiteral(":/artwork/pixels/%1-%2x%3.rgba")
                              .arg(QStringView(file).sliced(file.lastIndexOf(u'/') + 1).chopped(4))
                              .arg(pixels.width())
                              .arg(pixels.height()));
    if (ready.isValid()) {
        QImage image = imageFromRawPixels(ready.uncompressedData(), pixels);
        // A file whose byte count does not match the size gives a null image and falls back to
        // drawing.
        if (!image.isNull())
            return image;
    }
    return drawnSvg(file, pixels);
}

// Greyed, faded copy for disabled buttons.
QImage disabledImage(QImage image) {
    // Unpremultiplied first, so qGray and the new alpha work on the straight colour values rather
    // than ones already scaled by alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // One third of the pixel's grey and two thirds of 160: black becomes 106, white 191;
            // alpha falls to 60 percent, so 255 becomes 153.
            const int grey = (qGray(c) + 2 * 160) / 3;
            line[x] = qRgba(grey, grey, grey, qAlpha(c) * 6 / 10);
        }
    }
    return image;
}

QPixmap cachedPixmap(const QString& file, QSize pixels, bool disabled = false) {
    // The disabled flag is part of the key, so a normal and a greyed copy of the same picture are
    // kept side by side.
    const QString key = QStringLiteral("cyclora-art:%1:%2x%3:%4")
                            .arg(file)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(disabled ? 1 : 0);
    QPixmap pixmap;
    // The cache may have dropped an entry; it is then drawn again and put back.
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = picture(file, pixels);
    if (disabled)
        image = disabledImage(std::move(image));
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Icon engine over one or more SVG drawings: a drawing per size range, and an optional
// livelier drawing for the Active (hover) and Selected modes.
class SvgIconEngine final : public QIconEngine {
public:
    struct Source {
        QString file;
        int maxSize; // used for requested sizes up to this many pixels; the last one for any size
    };

    SvgIconEngine(std::vector<Source> normal, std::vector<Source> hot, QList<QSize> sizes = {})
        : normal_(std::move(normal)), hot_(std::move(hot)), sizes_(std::move(sizes)) {}

    // The icon state is ignored; an empty size or a missing file gives a null pixmap, and the
    // Disabled mode gets the greyed copy.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QString file = pick(size, mode);
        if (file.isEmpty() || size.isEmpty())
            return {};
        return cachedPixmap(file, size, mode == QIcon::Disabled);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Renders at device pixels: a 16 x 16 rect at ratio 1.5 asks for a 24 x 24 pixmap, then
        // tags it with 1.5 so it covers the rect exactly.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize pixels(qRound(rect.width() * dpr), qRound(rect.height() * dpr));
        QPixmap pm = pixmap(pixels, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), pm);
    }

    // Scalable; the sizes listed are what window managers get offered for the window icon.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    // The copy carries the same source lists and offered sizes.
    QIconEngine* clone() const override { return new SvgIconEngine(normal_, hot_, sizes_); }
    QString key() const override { return QStringLiteral("cyclora-svg"); }
    bool isNull() override { return normal_.empty(); }

private:
    QString pick(const QSize& size, QIcon::Mode mode) const {
        // The hot drawings are used only for Active and Selected, and only when there are any;
        // otherwise the normal list serves.
        const bool hot = (mode == QIcon::Active || mode == QIcon::Selected) && !hot_.empty();
        const std::vector<Source>& list = hot ? hot_ : normal_;
        if (list.empty())
            return {};
        // The sources must be in rising order of maxSize: the first whose limit covers the larger
        // side wins. For the application icon 24 picks app_icon_16.svg and 32 picks app_icon.svg.
        const int extent = qMax(size.width(), size.height());
        for (const Source& s : list)
            if (extent <= s.maxSize)
                return s.file;
        return list.back().file;
    }

    std::vector<Source> normal_;
    std::vector<Source> hot_;
    QList<QSize> sizes_;
};

// Each list holds a single drawing with no size limit, and no sizes are offered, so the same file
// serves every size.
QIcon svgIcon(const QString& file, const QString& hotFile = {}) {
    ensureResources();
    std::vector<SvgIconEngine::Source> hot;
    if (!hotFile.isEmpty())
        hot.push_back({hotFile, INT_MAX});
    return QIcon(new SvgIconEngine({{file, INT_MAX}}, std::move(hot)));
}

QPixmap svgPixmap(const QString& file, QSize logical, qreal dpr) {
    ensureResources();
    // The negated test also catches NaN, not just zero and negatives.
    if (!(dpr > 0))
        dpr = 1.0;
    // A 32 x 32 logical size at ratio 1.25 renders 40 x 40 pixels.
    const QSize pixels(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
    QPixmap pm = cachedPixmap(file, pixels);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// Each table's order must follow its enum in the header, as the functions below index them
// directly.
constexpr std::array<const char*, SmallWeatherCount> kSmallWeather = {
    "smallweather_00_sun.svg",         "smallweather_01_sun_cloud.svg",
    "smallweather_02_clouds.svg",      "smallweather_03_rain.svg",
    "smallweather_04_heart.svg",       "smallweather_05_star.svg",
    "smallweather_06_male_female.svg", "smallweather_07_male.svg",
    "smallweather_08_female.svg",      "smallweather_09_arrow_down.svg",
    "smallweather_10_arrow_up.svg",    "smallweather_11_group.svg",
    "smallweather_12_person_blue.svg", "smallweather_13_person_green.svg"};

constexpr std::array<const char*, kPageTabCount> kPageTabs = {
    "pagetab_0_sun.svg", "pagetab_1_moon.svg", "pagetab_2_yinyang.svg"};

constexpr std::array<const char*, LinkCount> kLinks = {"link_0_mail.svg", "link_1_web.svg"};

constexpr std::array<const char*, ToolbarCount> kToolbar = {
    "toolbar_0_print.svg",    "toolbar_1_save.svg",    "toolbar_2_dayinfo.svg",
    "toolbar_3_forecast.svg", "toolbar_4_options.svg", "toolbar_5_help.svg",
    "toolbar_6_names.svg",    "toolbar_7_close.svg"};

constexpr std::array<const char*, ToolbarCount> kToolbarHot = {
    "toolbar_hot_0_print.svg",    "toolbar_hot_1_save.svg",    "toolbar_hot_2_dayinfo.svg",
    "toolbar_hot_3_forecast.svg", "toolbar_hot_4_options.svg", "toolbar_hot_5_help.svg",
    "toolbar_hot_6_names.svg",    "toolbar_hot_7_close.svg"};

constexpr std::array<const char*, 3> kDiamonds = {"diamonds_1.svg", "diamonds_2.svg",
                                                  "diamonds_3.svg"};

} // namespace

QIcon smallWeatherIcon(int index) {
    if (index < 0 || index >= SmallWeatherCount)
        return {};
    return svgIcon(path(kSmallWeather[index]));
}

QIcon pageTabIcon(int page) {
    if (page < 0 || page >= kPageTabCount)
        return {};
    return svgIcon(path(kPageTabs[page]));
}

QIcon linkIcon(int index) {
    if (index < 0 || index >= LinkCount)
        return {};
    return svgIcon(path(kLinks[index]));
}

QIcon toolbarIcon(int index) {
    if (index < 0 || index >= ToolbarCount)
        return {};
    return svgIcon(path(kToolbar[index]), path(kToolbarHot[index]));
}

QPixmap toolbarPixmap(int index, bool hot, qreal devicePixelRatio) {
    if (index < 0 || index >= ToolbarCount)
        return {};
    return svgPixmap(path(hot ? kToolbarHot[index] : kToolbar[index]), QSize(32, 32),
                     devicePixelRatio);
}

QPixmap highLowImage(bool high, qreal devicePixelRatio) {
    return svgPixmap(path(high ? "highlow_high.svg" : "highlow_low.svg"), QSize(17, 80),
                     devicePixelRatio);
}

QPixmap diamondsImage(int count, qreal devicePixelRatio) {
    if (count < 1 || count > 3)
        return {};
    // count 1 to 3 maps to index 0 to 2.
    return svgPixmap(path(kDiamonds[count - 1]), QSize(16, 6), devicePixelRatio);
}

QIcon stepIcon(bool forward) {
    return svgIcon(path(forward ? "step_next.svg" : "step_previous.svg"));
}

// Not cached: every call draws the landscape afresh at the requested size.
QPixmap landscapeImage(QSize logical, qreal devicePixelRatio, bool dark) {
    ensureResources();
    if (!(devicePixelRatio > 0))
        devicePixelRatio = 1.0;
    const QSize pixels(qRound(logical.width() * devicePixelRatio),
                       qRound(logical.height() * devicePixelRatio));
    // Stretched, not kept in proportion: the picture fills whatever it stands behind.
    QImage image;
    if (const platform::PictureModule* module = platform::pictureModule())
        image = module->drawSvgStretched(path("landscape.svg"), pixels, Qt::white);
    // Without the module, or when it gives no image, a plain white picture stands in.
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
    }
    if (dark) {
        // The painter lives only in this block, so it has finished on the image before the image
        // is turned into a pixmap.
        QPainter night(&image);
        night.fillRect(image.rect(), QColor(0x14, 0x18, 0x22, 0xDC));
    }
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QIcon applicationIcon() {
    ensureResources();
    // Fewer, thicker waves for the smallest sizes. The window system is offered the sizes a
    // title bar, task bar or switcher shows; each is rendered when the window is made, and the
    // large ones cost most. Larger pictures come from the installed icon theme.
    QList<QSize> sizes;
    for (int px : {16, 24, 32, 48, 64})
        sizes.append(QSize(px, px));
    // The small drawing is listed first, because pick takes the first source whose limit covers
    // the requested size.
    return QIcon(new SvgIconEngine({{path("app_icon_16.svg"), 24}, {path("app_icon.svg"), INT_MAX}},
                                   {}, std::move(sizes)));
}

const QList<QIcon>& smallWeatherIcons() {
    // Built on first use; the index check in smallWeatherIcon never fails here, as i runs over
    // exactly the valid range.
    static const QList<QIcon> icons = [] {
        QList<QIcon> list;
        for (int i = 0; i < SmallWeatherCount; ++i)
            list.append(smallWeatherIcon(i));
        return list;
    }();
    return icons;
}

} // namespace cyclora::artwork
