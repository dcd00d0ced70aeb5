// The pictures drawn at build time are exactly what drawing their SVG gives at run time, and the
// program's accessors hand them out for the sizes the windows ask for at start.
#include "artwork/artwork.h"
#include "artwork/raw_pixels.h"
#include "artwork/svg_drawing.h"
#include "windows/desktop/desktop_pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QResource>

#include <gtest/gtest.h>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

TEST(ArtworkTest, PicturesDrawnInAdvanceEqualTheirDrawings) {
    artwork::applicationIcon(); // makes the resources known
    static const QRegularExpression name(s("^(.+)-(\\d+)x(\\d+)\\.rgba$"));
    int compared = 0;
    for (QDirIterator it(s(":/artwork/pixels")); it.hasNext();) {
        const QString file = it.next();
        const QRegularExpressionMatch match = name.match(it.fileName());
        ASSERT_TRUE(match.hasMatch()) << file.toStdString();
        const QString svg = s(":/artwork/") + match.captured(1) + s(".svg");
        const QSize pixels(match.captured(2).toInt(), match.captured(3).toInt());
        const QImage ready =
            artwork::imageFromRawPixels(QResource(file).uncompressedData(), pixels);
        ASSERT_FALSE(ready.isNull()) << file.toStdString();
        EXPECT_EQ(ready, artwork::drawSvg(svg, pixels)) << file.toStdString();
        ++compared;
    }
    EXPECT_GE(compared, 90);
}

// The sizes a start asks for, at device pixel ratio 1 and 2, are all drawn in advance: a size
// missing from the build's list would be drawn from SVG at every start.
TEST(ArtworkTest, StartSizesAreDrawnInAdvance) {
    struct Case {
        const char* stem;
        int width;
        int height;
    };
    const Case cases[] = {
        {"toolbar_0_print", 24, 24},
        {"toolbar_hot_7_close", 48, 48},
        {"pagetab_0_sun", 20, 20},
        {"pagetab_1_moon", 40, 40},
        {"smallweather_13_person_green", 16, 16},
        {"pagetab_2_yinyang", 32, 32},
        {"highlow_low", 17, 80},
        {"diamonds_3", 32, 12},
        {"app_icon_16", 24, 24},
        {"app_icon", 64, 64},
    };
    artwork::applicationIcon();
    for (const Case& c : cases) {
        const QString ready =
            QString(s(":/artwork/pixels/%1-%2x%3.rgba")).arg(s(c.stem)).arg(c.width).arg(c.height);
        EXPECT_TRUE(QFile::exists(ready)) << ready.toStdString();
    }
}

TEST(ArtworkTest, AccessorsGiveTheDrawnPictures) {
    const QImage fromToolbar = artwork::toolbarPixmap(artwork::TbPrint, false, 2.0).toImage();
    EXPECT_EQ(fromToolbar.size(), QSize(64, 64));
    EXPECT_EQ(fromToolbar.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              artwork::drawSvg(s(":/artwork/toolbar_0_print.svg"), QSize(64, 64)));
    // A size not drawn in advance is drawn on demand.
    const QImage odd = artwork::smallWeatherIcon(artwork::SwSun).pixmap(QSize(20, 20)).toImage();
    EXPECT_EQ(odd.size(), QSize(20, 20));
    EXPECT_EQ(odd.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              artwork::drawSvg(s(":/artwork/smallweather_00_sun.svg"), QSize(20, 20)));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Sizes not drawn in advance come from the pictures module; its code is linked in here.
    static const cyclora::platform::DesktopPictures pictures;
    cyclora::platform::usePictureModule(&pictures);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST(ArtworkTest, RawPixelsOfAnotherSizeAreNoPicture) {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(10, 20, 30, 40));
    const QByteArray bytes = artwork::rawPixels(image);
    EXPECT_EQ(artwork::imageFromRawPixels(bytes, QSize(3, 2)), image);
    EXPECT_TRUE(artwork::imageFromRawPixels(bytes, QSize(3, 3)).isNull());
    EXPECT_TRUE(artwork::imageFromRawPixels(bytes.chopped(1), QSize(3, 2)).isNull());
    EXPECT_TRUE(artwork::imageFromRawPixels({}, QSize(0, 0)).isNull());
}
