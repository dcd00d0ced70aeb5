// The chart as a picture: its size and person line, saved as BMP, PNG and SVG, on the clipboard,
// and printed to a PDF file.
#include "main_window_fixture.h"

#include "app/chart_surface.h"
#include "charts/chart_picture.h"
#include "engine/date.h"
#include "platform/picture_module.h"
#include "windows/desktop/desktop_pictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTimer>

using namespace cyclora;
using namespace cyclora::app;
using namespace cyclora::charts;

namespace {

// The birth date used throughout, 7 March 1970. The person line below prints it as "07 Mar 1970".
const engine::Date annaBirth = *engine::makeDate(1970, 3, 7);

// A font whose bold text is 13 pixels high, as the designed picture has it.
QFont fontOfBoldHeight13() {
    // The loop tries pixel sizes 6 to 19 and returns the plain font whose bold form measures 13
    // pixels high. The bold font is only used for measuring. If no size fits, the test fails and a
    // default font is returned.
    for (int pixels = 6; pixels < 20; ++pixels) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(pixels);
        QFont bold(font);
        bold.setBold(true);
        if (QFontMetrics(bold).height() == 13)
            return font;
    }
    ADD_FAILURE() << "no font of bold height 13";
    return {};
}

class ChartPictureTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
        start();
    }

    // Paths are built inside the program folder. This is also the folder the save dialog is
    // expected to open.
    QString file(const QString& name) const { return QDir(programFolder()).filePath(name); }

    // The shown page of Anna Berg on 12 Dec 2026, as the program hands it to the picture.
    PictureSource shownSource() {
        // Only the date, birth date and attributes are set in the input, and the other fields keep
        // their defaults. The surface font is taken from the shown page's own surface.
        PictureSource source;
        source.page = session().page();
        source.geometry = form().chartGeometry();
        source.input = {engine::Date(*engine::makeDate(2026, 12, 12)), annaBirth,
                        &session().chartAttributes()};
        source.surfaceFont = form().chartSurface(source.page).font();
        source.personName = QStringLiteral("Anna Berg");
        return source;
    }

    // What the picture must show: the surface of the page shown, as it is on the screen.
    QImage shownSurface() {
        // The surface is grabbed as a widget and converted to RGB32, so it compares pixel for
        // pixel with pictures read back in that format.
        return form()
            .chartSurface(session().page())
            .grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QSize expectedSize() {
        QFont bold = form().font();
        bold.setBold(true);
        // `th` is the height of one bold text line.
        const int th = QFontMetrics(bold).height();
        const ChartGeometry& g = form().chartGeometry();
        // The width adds a 5-pixel margin on each side. The height adds a 5-pixel top margin and
        // two text lines. With the designed 706 × 356 surface and th = 13 this gives 716 × 387.
        return {g.surfaceWidth + 10, g.surfaceHeight + 5 + 2 * th};
    }

    // The picture holds the surface at (5, 5), a white margin, and writing below the chart.
    void expectPicture(const QImage& picture, const QImage& surface) {
        ASSERT_EQ(picture.size(), expectedSize());
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        // The surface must appear unchanged at offset (5, 5).
        EXPECT_EQ(rgb.copy(5, 5, surface.width(), surface.height()), surface);
        // Row 2 lies in the top margin, so it must be white across the whole width.
        for (int x = 0; x < rgb.width(); ++x)
            ASSERT_EQ(rgb.pixelColor(x, 2), QColor(Qt::white)) << x;
        const int below = form().chartGeometry().surfaceHeight + 5;
        // The person line must leave some dark pixels in the 200 pixels at the left of the writing
        // area below the chart, but far fewer than a filled block would. The footer is checked the
        // same way in the 190 pixels at the right.
        EXPECT_LT(darkPixels(rgb, QRect(10, below, 200, rgb.height() - below)), 10000);
        EXPECT_GT(darkPixels(rgb, QRect(10, below, 200, rgb.height() - below)), 100); // person line
        EXPECT_GT(darkPixels(rgb, QRect(rgb.width() - 200, below, 190, rgb.height() - below)), 100);
    }

    // Both bounds of the rectangle are inclusive. A pixel counts as dark when its grey level is
    // below 100.
    static int darkPixels(const QImage& image, const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    }

    void save(const QString& name) {
        // The file name is queued first, so the save command's file dialog receives it instead of
        // asking.
        dialogs_.queueFileName(file(name));
        form().command(app::Command::SavePicture).trigger();
    }
};

} // namespace

TEST(PictureTexts, PersonLineAndFooter) {
    EXPECT_EQ(personLine(QStringLiteral("Anna Berg"), annaBirth),
              QStringLiteral("Created for Anna Berg, 07 Mar 1970"));
    EXPECT_EQ(footerText(), QStringLiteral(" Cyclora v2.40    https://www.wexlo.com/cyclora"));
}

TEST(PictureSize, DesignedSurfaceGives716x387) {
    const ChartPicture picture(fontOfBoldHeight13());
    EXPECT_EQ(picture.pictureSize(computeChartGeometry(706, 356, 13)), QSize(716, 387));
}

TEST(PrintTarget, FullWidthOnPortraitPagesWholePageOtherwise) {
    struct Case {
        QSize page;
        QSize picture;
        QRect target;
    };
    // A portrait page takes the picture across its full width at the picture's aspect ratio: 4800
    // × 387 / 716 = 2594.4 gives 2594, and 9921 × 1101 / 1930 = 5659.6 gives 5659. Landscape and
    // square pages get the whole page as the target.
    const Case cases[] = {
        {{4800, 6600}, {716, 387}, {0, 0, 4800, 2594}},
        {{6600, 4800}, {716, 387}, {0, 0, 6600, 4800}},
        {{5000, 5000}, {716, 387}, {0, 0, 5000, 5000}},
        {{9921, 14031}, {1930, 1101}, {0, 0, 9921, 5659}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printTarget(c.page, c.picture), c.target)
            << c.page.width() << "x" << c.page.height();
}

TEST_F(ChartPictureTest, ComposedPictureIsTheShownSurfaceWithPersonLineAndFooter) {
    ChartPicture picture(form().font());
    const PictureSource source = shownSource();
    expectPicture(picture.composePicture(source), shownSurface());
}

// A name of about 40 characters ran over the footer in saved, copied and printed pictures.
TEST_F(ChartPictureTest, ALongNameEndsBeforeTheFooter) {
    ChartPicture picture(form().font());
    PictureSource source = shownSource();
    // A picture with an empty name serves as the reference for the footer area.
    source.personName.clear();
    const QImage plain = picture.composePicture(source);
    source.personName = QString(120, QLatin1Char('W'));
    const QImage named = picture.composePicture(source);
    ASSERT_EQ(named.size(), plain.size());
    // Setting CYCLORA_LOOK to a folder saves the long-name picture there for viewing. The test
    // does not depend on it.
    if (const QByteArray dir = qgetenv("CYCLORA_LOOK"); !dir.isEmpty())
        named.save(QString::fromLocal8Bit(dir) + QStringLiteral("/long-name.png"));
    // Where the footer stands, and a little before it, the bottom line is the same with the long
    // name as without one.
    const int bottom = source.geometry.surfaceHeight + 5;
    // The footer's left edge is placed at its text width plus 10 pixels in from the right.
    const int footerX =
        named.width() - QFontMetrics(form().font()).horizontalAdvance(footerText()) - 10;
    // The compared area starts 4 pixels before the footer and spans all rows below the chart. If
    // the long name reached into it, the two pictures would differ there.
    const QRect footer(footerX - 4, bottom, named.width() - footerX + 4, named.height() - bottom);
    EXPECT_EQ(named.copy(footer), plain.copy(footer));
    // And the name is there, cut short.
    const QRect before(0, bottom, footerX - 4, named.height() - bottom);
    // Left of the footer the two pictures must differ, which shows the long name was drawn at all.
    EXPECT_NE(named.copy(before), plain.copy(before));
}

TEST_F(ChartPictureTest, SavedBmpPngAndSvgReadBack) {
    const QImage surface = shownSurface();
    save(QStringLiteral("chart.bmp"));
    save(QStringLiteral("chart.png"));
    save(QStringLiteral("chart.svg"));
    // A failure prints all messages joined by "|".
    EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();

    // Only the first dialog request is checked. It must offer BMP first, include PNG and SVG, and
    // open in the program folder.
    const platform::FileDialogRequest& request = dialogs_.fileRequests().constFirst();
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("bmp"));
    EXPECT_TRUE(request.filter.startsWith(QStringLiteral("Bitmaps (*.bmp);;")))
        << request.filter.toStdString();
    EXPECT_TRUE(request.filter.contains(QStringLiteral("*.png")));
    EXPECT_TRUE(request.filter.contains(QStringLiteral("*.svg")));
    EXPECT_EQ(request.folder, programFolder());

    QFile bmpFile(file(QStringLiteral("chart.bmp")));
    ASSERT_TRUE(bmpFile.open(QIODevice::ReadOnly));
    const QByteArray bmp = bmpFile.readAll();
    // 54 bytes is the BMP file header plus the info header. Bytes 28 and 29 are the little-endian
    // bits-per-pixel field of that info header.
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    const int depth = QGuiApplication::primaryScreen()->depth();
    const int bitsPerPixel =
        static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8;
    // Displays deeper than 24 bits are expected to save 24-bit BMPs. Shallower ones keep their own
    // depth.
    EXPECT_EQ(bitsPerPixel, depth >= 24 ? 24 : depth); // a BMP holds 24 bits of a 32-bit display
    expectPicture(QImage(file(QStringLiteral("chart.bmp")), "BMP"), surface);
    expectPicture(QImage(file(QStringLiteral("chart.png")), "PNG"), surface);

    QSvgRenderer svg(file(QStringLiteral("chart.svg")));
    ASSERT_TRUE(svg.isValid());
    // The SVG's view box must match the bitmap picture's size exactly.
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), expectedSize()));
    QFile svgFile(file(QStringLiteral("chart.svg")));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    EXPECT_TRUE(svgText.contains("Created for Anna Berg, 07 Mar 1970"));
    EXPECT_TRUE(svgText.contains("https://www.wexlo.com/cyclora"));
    // The texts must be stored as text in the SVG, so they are searched for in the raw file.
    EXPECT_TRUE(svgText.contains("Days lived: "));
    // Rendered back at the picture's size it shows the chart where the bitmap has it.
    QImage rendered(expectedSize(), QImage::Format_RGB32);
    rendered.fill(Qt::black);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    // Rendered back, the SVG must show the silver calculation column at the surface offset of 5,
    // and white in the top margin at (2, 2).
    EXPECT_EQ(rendered.pixelColor(5 + form().chartGeometry().columnLeft(16) + 3, 5 + 60),
              QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(rendered.pixelColor(2, 2), QColor(Qt::white));

    // Setting CYCLORA_SHOTS to a folder copies the saved files there. The test does not depend on
    // it.
    if (const QByteArray dir = qgetenv("CYCLORA_SHOTS"); !dir.isEmpty()) {
        QFile::copy(file(QStringLiteral("chart.png")),
                    QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("saved-chart.png")));
        QFile::copy(file(QStringLiteral("chart.svg")),
                    QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("saved-chart.svg")));
    }
}

TEST_F(ChartPictureTest, SavingTakesThePageShown) {
    // The tab at index 2 is selected, and events are processed so the switch takes effect before
    // saving. The saved picture must then match that page's surface.
    child<QTabWidget>("PageControl")->setCurrentIndex(2);
    QApplication::processEvents();
    save(QStringLiteral("iching.png"));
    expectPicture(QImage(file(QStringLiteral("iching.png"))), shownSurface());
}

TEST_F(ChartPictureTest, UnwritableFileIsReported_CancelShowsNothing) {
    const QString name = file(QStringLiteral("no/such/folder/chart.bmp"));
    dialogs_.queueFileName(name);
    form().command(app::Command::SavePicture).trigger();
    // The message text is checked exactly as the program produces it, and no file may be created.
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("Cann't save image to file ") + name});
    EXPECT_FALSE(QFile::exists(name));

    messages_.clear();
    // Queueing no name makes the dialog act as if cancelled. The command must then report nothing.
    dialogs_.queueFileName(std::nullopt);
    form().command(app::Command::SavePicture).trigger();
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ChartPictureTest, CopyPutsThePictureOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    form().command(app::Command::Copy).trigger();
    EXPECT_TRUE(messages_.texts().isEmpty());
    expectPicture(QGuiApplication::clipboard()->image(), shownSurface());
}

TEST_F(ChartPictureTest, PrintDialogCancelledPrintsNothing) {
    bool sawDialog = false;
    // The zero-delay timer fires from the modal dialog's own event loop, so it sees the open
    // dialog and closes it. That counts as a cancel.
    QTimer::singleShot(0, &form(), [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        sawDialog = dialog->objectName() == QStringLiteral("PrintDialog1");
        dialog->close();
    });
    form().command(app::Command::Print).trigger();
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ChartPictureTest, PrintedPdfHoldsOnePortraitPageWithThePictureAcrossItsWidth) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // This test needs the pdftoppm tool to rasterise the PDF, and it fails if the tool is missing.
    ASSERT_FALSE(pdftoppm.isEmpty()) << "needs poppler-utils";

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file(QStringLiteral("chart.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The page is set to landscape on purpose, because print() must still produce a portrait page.
    printer.setPageOrientation(QPageLayout::Landscape); // printing turns it to portrait
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    ChartPicture picture(form().font());
    const PictureSource source = shownSource();
    ASSERT_TRUE(picture.print(printer, source));

    QFile pdf(file(QStringLiteral("chart.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // "/Type /Page" is counted only when followed by a newline, a carriage return or a space. This
    // way "/Type /Pages" is not counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    // 595.3 × 841.9 points is A4 in portrait.
    EXPECT_NEAR(box.captured(1).toDouble(), 595.3, 0.5) << "an A4 portrait page";
    EXPECT_NEAR(box.captured(2).toDouble(), 841.9, 0.5) << "an A4 portrait page";

    // At 50 dpi the A4 page is 414 x 585 pixels; the picture spans its width from the top.
    QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), file(QStringLiteral("chart.pdf")),
                                 file(QStringLiteral("page"))});
    const QImage page(file(QStringLiteral("page.png")));
    ASSERT_EQ(page.size(), QSize(414, 585));
    const QSize size = picture.pictureSize(source.geometry);
    // The picture spans the 414-pixel width, so its bottom lies at 414 × height / width.
    const int pictureBottom = 414 * size.height() / size.width();
    QRect inked;
    // The inked rectangle grows to cover every non-white pixel, giving the bounds of everything
    // drawn on the page.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white))
                inked |= QRect(x, y, 1, 1);
    EXPECT_LE(inked.top(), 5);
    EXPECT_LE(inked.left(), 5);
    // Ink reaching at least x = 406 of 414 shows the picture spans nearly the whole width. The
    // bottom must lie within 8 pixels above the picture's computed bottom.
    EXPECT_GE(inked.right(), 406);
    EXPECT_LE(inked.bottom(), pictureBottom);
    EXPECT_GE(inked.bottom(), pictureBottom - 8); // the person line and footer at the bottom
    if (const QByteArray dir = qgetenv("CYCLORA_SHOTS"); !dir.isEmpty())
        QFile::copy(file(QStringLiteral("page.png")),
                    QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("printed-page.png")));

    // The texts are text, not pixels.
    ASSERT_FALSE(pdftotext.isEmpty()) << "needs poppler-utils";
    QProcess text;
    text.start(pdftotext, {file(QStringLiteral("chart.pdf")), QStringLiteral("-")});
    // The process is allowed 30 seconds. pdftotext writes its text to standard output because the
    // output file is "-".
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Created for Anna Berg, 07 Mar 1970")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Days lived: 20734"))) << printed.toStdString();
}

TEST_F(ChartPictureTest, APrinterThatCannotBeginPrintsNothing) {
    QPrinter printer(QPrinter::HighResolution);
    // The output folder does not exist, so the printer cannot begin. print() must return false and
    // leave no file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file(QStringLiteral("no/such/folder/chart.pdf")));
    ChartPicture picture(form().font());
    PictureSource source;
    source.geometry = form().chartGeometry();
    source.input = {engine::Date(*engine::makeDate(2026, 12, 12)), annaBirth,
                    &session().chartAttributes()};
    EXPECT_FALSE(picture.print(printer, source));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("no/such/folder/chart.pdf"))));
}

// Printing and SVG come from a module loaded on first use: one that is not installed is named,
// and the pictures that need no module are still saved.
TEST_F(ChartPictureTest, WithoutThePicturesModulePrintingAndSvgSaySo) {
    // The static module outlives the test, so it can be reinstalled at the end for the tests that
    // follow.
    static const platform::DesktopPictures linkedIn;
    // With no module, Print and the SVG save must each report a message. The PNG save, which needs
    // no module, must still write its file.
    platform::usePictureModule(nullptr); // nothing beside the tests to load
    form().command(app::Command::Print).trigger();
    save(QStringLiteral("chart.svg"));
    save(QStringLiteral("chart.png"));
    platform::usePictureModule(&linkedIn);
    EXPECT_EQ(messages_.texts(),
              (QStringList{QStringLiteral("Printing is not available: the pictures module "
                                          "cyclora-pictures.so is not installed"),
                           QStringLiteral("Cann't save image to file ") +
                               file(QStringLiteral("chart.svg"))}));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("chart.svg"))));
    expectPicture(QImage(file(QStringLiteral("chart.png"))), shownSurface());
}
