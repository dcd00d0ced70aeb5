#include "appearance/dark_page.h"

#include "appearance/colour_contrast.h"

#include <QRegularExpression>

namespace cyclora::appearance {

namespace {

// The lightest background a night page gets; texts are lifted against it.
const QColor lightestNight(0x2B, 0x2D, 0x31);

} // namespace

QColor nightBackground(const QColor& day) {
    const QColor hsl = day.toHsl();
    // White becomes the darkest, a pale tint a little lighter, keeping its hue.
    const float lightness = 0.10f + (1.0f - hsl.lightnessF()) * 0.3f;
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF() * 0.5f, lightness).toRgb();
}

// 7:1 rather than the least 4.5:1: pages are long reads.
QColor nightText(const QColor& day) { return liftToContrast(day, lightestNight, 7.0); }

QString nightColours(const QString& text) {
    static const QRegularExpression colour(
        QStringLiteral(R"((background(?:-color)?\s*:\s*|bgcolor\s*=\s*["']?)?#([0-9a-fA-F]{6})\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    result.reserve(text.size());
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = colour.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QColor day(QLatin1Char('#') + m.captured(2));
        const QColor night = m.capturedLength(1) > 0 ? nightBackground(day) : nightText(day);
        result += QStringView(text).mid(done, m.capturedStart(2) - 1 - done);
        result += night.name();
        done = m.capturedEnd(2);
    }
    result += QStringView(text).mid(done);
    return result;
}

} // namespace cyclora::appearance
