#pragma once
// Help pages drawn dark: the colours a page or its style sheet names are turned into night
// colours (backgrounds dark with their hue, texts light enough to read on them at 4.5:1).
#include <QColor>
#include <QString>

namespace cyclora::appearance {

QColor nightBackground(const QColor& day);
QColor nightText(const QColor& day);

// Every "#rrggbb" colour of the text: after "background" (CSS background or background-color,
// HTML bgcolor) a night background, anywhere else a night text colour.
QString nightColours(const QString& pageOrStyleSheet);

} // namespace cyclora::appearance
