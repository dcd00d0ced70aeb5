// The program's style draws what Fusion draws, where it draws it another way for speed.
#include "app/program_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

using namespace cyclora;

namespace {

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
    const Case cases[] = {{" Person ", false, {200, 90}},
                          {"", false, {120, 60}},
                          {"", true, {120, 60}},
                          {" Calculation date ", true, {260, 120}},
                          {" Tiny ", false, {14, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        app::ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox box(QString::fromUtf8(c.title));
        box.setCheckable(c.checkable);
        box.resize(c.size);
        const QImage expected = drawnGroupBox(*fusion, box);
        const QImage drawn = drawnGroupBox(program, box);
        box.setStyle(nullptr);
        EXPECT_EQ(drawn, expected);
    }
    // Without a widget, as a delegate or a print would ask for it.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    app::ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionFrame option;
    option.rect = QRect(0, 0, 80, 50);
    option.fontMetrics = QFontMetrics(QFont());
    QImage expected(80, 50, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QImage drawn = expected;
    {
        QPainter painter(&expected);
        fusion->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter);
    }
    {
        QPainter painter(&drawn);
        program.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, nullptr);
    }
    EXPECT_EQ(drawn, expected);
}
