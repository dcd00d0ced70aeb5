// The program's style draws what Fusion draws, where it draws it another way for speed.
#include "app/program_style.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace cyclora;

namespace {

// Sets the style on the box and renders the box and its children into an ARGB image of the box's
// size. The image starts transparent, so pixels the style leaves alone compare equal in both
// renders. The box keeps the style set here until the caller changes it again.
QImage drawnGroupBox(QStyle& style, QGroupBox& box) {
    box.setStyle(&style);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    box.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

TEST(ProgramStyle, GroupBoxFramesAreFusionsOwnPixels) {
    struct Case {
        const char* title;
        bool checkable;
        QSize size;
    };
    // Covers a titled box, untitled boxes with and without a check box, a large titled check box,
    // and a 14 by 12 box with a title, so small sizes are compared too.
    const Case cases[] = {{" Person ", false, {200, 90}},
                          {"", false, {120, 60}},
                          {"", true, {120, 60}},
                          {" Calculation date ", true, {260, 120}},
                          {" Tiny ", false, {14, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets its own Fusion instance and its own ProgramStyle on another Fusion
        // instance, so no state can carry from one case or style into the other.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        app::ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox box(QString::fromUtf8(c.title));
        box.setCheckable(c.checkable);
        box.resize(c.size);
        // The same box is drawn twice, once per style, so the style is the only thing that differs
        // between the two images.
        const QImage expected = drawnGroupBox(*fusion, box);
        const QImage drawn = drawnGroupBox(program, box);
        // Returns the box to the application's style before either style object is destroyed.
        box.setStyle(nullptr);
        // QImage equality compares size, format and every pixel, so a one-pixel difference fails
        // the case.
        EXPECT_EQ(drawn, expected);
    }
    // Without a widget, as a delegate or a print would ask for it.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    app::ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
    // The option carries only a rect and font metrics, with no widget behind it, which exercises
    // the style's path without a widget.
    QStyleOptionFrame option;
    option.rect = QRect(0, 0, 80, 50);
    option.fontMetrics = QFontMetrics(QFont());
    QImage expected(80, 50, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    // The copy shares data with the white image until a painter starts on it, and then it
    // detaches, so both painters begin on the same white 80 by 50 pixels.
    QImage drawn = expected;
    {
        // Each painter lives in its own scope, so its drawing is ended before the images are
        // compared.
        QPainter painter(&expected);
        fusion->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter);
    }
    {
        QPainter painter(&drawn);
        program.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, nullptr);
    }
    EXPECT_EQ(drawn, expected);
}

TEST(ProgramStyle, AFlatToolBarLooksAsUnderItsFormerStyleSheet) {
    // The bar and its controls where they were, and drawn as they were, when a style sheet took
    // away its border, padding and spacing.
    const auto drawnBar = [](QToolBar& bar) {
        // addWidget reparents the label and the button into the bar. The lambda returns their
        // geometry with the image so that both layout and pixels can be compared.
        auto* label = new QLabel(QStringLiteral("Person"));
        auto* button = new QToolButton;
        button->setText(QStringLiteral("Today"));
        bar.addWidget(label);
        bar.addWidget(button);
        // A movable bar draws a grab handle, so turning that off leaves the positions to depend
        // only on margins and spacing.
        bar.setMovable(false);
        bar.resize(240, 48);
        // Polishing applies the style sheet or the style, and activating the layout places the
        // children now, with no event loop running, so the geometries read below are final.
        bar.ensurePolished();
        bar.layout()->activate();
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta); // what the bar leaves undrawn shows through
        bar.render(&image, {}, {}, QWidget::DrawChildren);
        return std::tuple(image, label->geometry(), button->geometry());
    };
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window; // the bars sit in a window, as the panel's does
    QToolBar sheeted(&window);
    sheeted.setStyle(fusion.get());
    // The style sheet zeroes the border, padding and spacing. That is the look makeFlatToolBar
    // must reproduce on the program's style without any sheet.
    sheeted.setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    const auto [expected, labelAt, buttonAt] = drawnBar(sheeted);

    app::ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
    QToolBar flat(&window);
    flat.setStyle(&program);
    app::makeFlatToolBar(flat);
    const auto [drawn, flatLabelAt, flatButtonAt] = drawnBar(flat);
    EXPECT_EQ(flatLabelAt, labelAt);
    EXPECT_EQ(flatButtonAt, buttonAt);
    EXPECT_EQ(drawn, expected);
    // With no border or padding, the first widget sits at the bar's origin.
    EXPECT_EQ(flatLabelAt.topLeft(), QPoint(0, 0));
    // Pixel (239, 47) is the bottom-right corner of the 240 by 48 image. It must still be magenta,
    // so the flat bar paints no frame there.
    EXPECT_EQ(drawn.pixelColor(239, 47), QColor(Qt::magenta));
}
