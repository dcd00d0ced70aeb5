#pragma once
// Drawing on a QPainter with the placement rules of the desktop the program was made for: a line
// leaves out its end point, a rectangle covers x1..x2-1, and text is placed by its top-left
// corner. The charts and the day info table share these, so both place pixels alike.
#include <QFontMetrics>
#include <QString>

class QPainter;

namespace cyclora::platform {

// Straight solid lines of one pixel and outlined rectangles are filled rather than stroked where
// that gives the same pixels (an unscaled painter, an opaque pen): many times faster.
void gdiLine(QPainter& painter, int x1, int y1, int x2, int y2);
// Filled with the brush and outlined with the pen.
void gdiRectangle(QPainter& painter, int x1, int y1, int x2, int y2);
// Rounded corners of an ellipse of cornerWidth x cornerHeight.
void gdiRoundRect(QPainter& painter, int x1, int y1, int x2, int y2, int cornerWidth,
                  int cornerHeight);
// Text whose top-left corner is (x, y), in the painter's font.
void textOut(QPainter& painter, int x, int y, const QString& text);
// The same with the painter's font metrics at hand, for many texts in a row.
void textOut(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text);

// textOut and the texts' widths for texts drawn at every paint (a chart's calendar row): each text
// is laid out once per font and resolution and kept, which draws the same pixels without shaping it
// anew. Where that would not hold (a printer, a scaled painter) it is plain textOut.
class KeptTexts {
public:
    explicit KeptTexts(QPainter& painter);
    // The text's horizontal advance in the painter's font.
    int width(const QString& text);
    void textOut(int x, int y, const QString& text);

private:
    struct Kept;
    const Kept& kept(const QString& text);

    QPainter& painter_;
    QFontMetrics metrics_;
    QString prefix_; // the font and resolution, which the kept texts are for
    qreal ascent_ = 0;
    qreal descent_ = 0;
    bool drawnKept_ = false;
};

} // namespace cyclora::platform
