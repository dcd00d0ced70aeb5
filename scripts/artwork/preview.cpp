// Contact sheet of the main window's artwork: every image at 1x (on light and dark),
// at 2x, and blown up 8x without smoothing so single pixels can be judged.
//
//   QT_QPA_PLATFORM=offscreen ./artwork-preview [/tmp/artwork-sheet.png]   (built by scripts/artwork/CMakeLists.txt)
//
// Besides the whole sheet it writes one PNG per section next to it (-small, -tabs, ...).
#include "artwork/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

using namespace cyclora::artwork;

namespace {

// x1 and x2 are the same picture at device pixel ratio 1 and 2. zoom is the enlargement factor for
// x1.
struct Item {
  QString label;
  QPixmap x1;
  QPixmap x2;
  int zoom = 8;
};

// perRow caps the number of columns. suffix names the section's own PNG.
struct Section {
  QString title;
  QString suffix;
  std::vector<Item> items;
  int perRow = 8;
};

const QColor kLight(0xf0, 0xf0, 0xf0);
const QColor kDark(0x2b, 0x2b, 0x2b);

// Resetting the ratio to 1 makes the scaled size physical pixels times the factor, for example
// 16x16 at 8 becomes 128x128. FastTransformation copies pixels without smoothing.
QImage zoomed(const QPixmap& pm, int factor) {
  QImage img = pm.toImage();
  img.setDevicePixelRatio(1.0);
  return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Draws at physical pixel size regardless of the pixmap's device pixel ratio.
void drawPhysical(QPainter& p, QPoint at, const QPixmap& pm) {
  // Drawn with its ratio of 2, the image would be halved in logical size. With ratio 1 each stored
  // pixel lands on one pixel of the sheet.
  QImage img = pm.toImage();
  img.setDevicePixelRatio(1.0);
  p.drawImage(at, img);
}

QSize cellSize(const Item& it) {
  const QSize z = it.x1.size() * it.zoom;
  const QSize small = it.x1.size();  // physical pixels: the 1x pixmap has ratio 1
  // Width is the larger of the zoomed picture and the bottom row (1x, 6 px gap, 1x, 6 px gap, 2x),
  // plus a 24 px margin. Height adds an 18 px label strip, 8 px gap, the taller of 1x and 2x, and
  // 16 px. For 16x16 at zoom 8 with a 32x32 2x: w = max(128, 76) + 24 = 152, h = 18 + 128 + 8 + 32
  // + 16 = 202.
  const int w = qMax(z.width(), small.width() * 2 + 12 + it.x2.width()) + 24;
  const int h = 18 + z.height() + 8 + qMax(it.x2.height(), small.height()) + 16;
  // A cell is never narrower than 90 px.
  return {qMax(w, 90), h};
}

// 8 px squares in two light greys, clipped to r, so that transparent pixels of the zoomed picture
// stand out.
void drawChecker(QPainter& p, QRect r) {
  for (int y = r.top(); y < r.bottom(); y += 8)
    for (int x = r.left(); x < r.right(); x += 8)
      p.fillRect(QRect(x, y, 8, 8).intersected(r),
                 ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(0xe4, 0xe4, 0xe4)
                                                              : QColor(0xfa, 0xfa, 0xfa));
}

QImage renderSection(const Section& s) {
  QSize cell(0, 0);
  // Every cell takes the largest cell size in the section, which keeps the grid aligned.
  for (const Item& it : s.items) cell = cell.expandedTo(cellSize(it));
  // Rows are rounded up: 14 items at 7 per row give 2 rows and 7 columns. The extra 36 px of
  // height holds the title above the grid and a margin.
  const int rows = (int(s.items.size()) + s.perRow - 1) / s.perRow;
  const int cols = qMin(int(s.items.size()), s.perRow);
  QImage img(cols * cell.width() + 16, rows * cell.height() + 36, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont title(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
  QFont small(QStringLiteral("DejaVu Sans"), 8);
  p.setFont(title);
  p.drawText(8, 22, s.title);
  for (int i = 0; i < int(s.items.size()); ++i) {
    const Item& it = s.items[i];
    // Column i % perRow and row i / perRow, with an 8 px left margin and the title's 32 px above.
    const QPoint origin(8 + (i % s.perRow) * cell.width(), 32 + (i / s.perRow) * cell.height());
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(origin + QPoint(0, 12), it.label);
    const QImage z = zoomed(it.x1, it.zoom);
    const QRect zr(origin + QPoint(0, 18), z.size());
    drawChecker(p, zr);
    p.drawImage(zr.topLeft(), z);
    // QRect's bottom is its last row, so +9 leaves the 8 px gap that cellSize allows for.
    int y = zr.bottom() + 9;
    const QSize one = it.x1.size();
    p.fillRect(QRect(QPoint(origin.x(), y), one), kLight);
    drawPhysical(p, QPoint(origin.x(), y), it.x1);
    // The same 1x picture again on dark, 6 px to the right, to judge its edges against both
    // backgrounds.
    p.fillRect(QRect(QPoint(origin.x() + one.width() + 6, y), one), kDark);
    drawPhysical(p, QPoint(origin.x() + one.width() + 6, y), it.x1);
    const QPoint at2(origin.x() + one.width() * 2 + 12, y);
    p.fillRect(QRect(at2, it.x2.size()), kLight);
    drawPhysical(p, at2, it.x2);
  }
  return img;
}

Item iconItem(const QString& label, const QIcon& icon, QSize size, int zoom = 8,
              QIcon::Mode mode = QIcon::Normal) {
  // The icon is asked for the same logical size at ratio 1.0 and 2.0 in the given mode, so x2 has
  // twice the pixels in each direction.
  Item it{label, icon.pixmap(size, 1.0, mode), icon.pixmap(size, 2.0, mode), zoom};
  return it;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QStringLiteral("/tmp/artwork-sheet.png");

  std::vector<Section> sections;
  {
    // Seven per row puts the fourteen names into two rows.
    Section s{QStringLiteral("SmallWeather 16x16 (8x, 1x light, 1x dark, 2x)"),
              QStringLiteral("small"), {}, 7};
    const char* names[] = {"0 sun",   "1 sun+cloud", "2 clouds", "3 rain",    "4 heart",
                           "5 star",  "6 m+f",       "7 male",   "8 female",  "9 down",
                           "10 up",   "11 group",    "12 blue",  "13 green"};
    for (int i = 0; i < SmallWeatherCount; ++i)
      s.items.push_back(iconItem(QString::fromLatin1(names[i]), smallWeatherIcon(i), {16, 16}));
    sections.push_back(std::move(s));
  }
  {
    Section s{QStringLiteral("Page tabs 20x20, image lists"), QStringLiteral("tabs"), {}, 8};
    const char* names[] = {"tab sun", "tab moon", "tab yin-yang"};
    for (int i = 0; i < kPageTabCount; ++i)
      s.items.push_back(iconItem(QString::fromLatin1(names[i]), pageTabIcon(i), {20, 20}));
    // The diamond images are built directly at both ratios, not through an icon.
    for (int n = 1; n <= 3; ++n)
      s.items.push_back({QStringLiteral("diamonds %1").arg(n), diamondsImage(n, 1.0),
                         diamondsImage(n, 2.0), 8});
    s.items.push_back({QStringLiteral("HIGH"), highLowImage(true, 1.0), highLowImage(true, 2.0), 4});
    s.items.push_back({QStringLiteral("LOW"), highLowImage(false, 1.0), highLowImage(false, 2.0), 4});
    sections.push_back(std::move(s));
  }
  const char* tb[] = {"0 print", "1 save", "2 day info", "3 forecast",
                      "4 options", "5 help", "6 names", "7 close"};
  for (bool hot : {false, true}) {
    Section s{hot ? QStringLiteral("Toolbar 32x32, hot set (toolbarPixmap)")
                  : QStringLiteral("Toolbar 32x32, normal set (toolbarPixmap)"),
              hot ? QStringLiteral("hot") : QStringLiteral("toolbar"), {}, 4};
    for (int i = 0; i < ToolbarCount; ++i)
      s.items.push_back({QString::fromLatin1(tb[i]), toolbarPixmap(i, hot, 1.0),
                         toolbarPixmap(i, hot, 2.0), 8});
    sections.push_back(std::move(s));
  }
  {
    Section s{QStringLiteral("Day info: day steps 16x16, landscape"), QStringLiteral("dayinfo"), {}, 4};
    s.items.push_back(iconItem(QStringLiteral("previous"), stepIcon(false), {16, 16}));
    s.items.push_back(iconItem(QStringLiteral("next"), stepIcon(true), {16, 16}));
    // Zoom 1 shows the full 297x155 landscape as the large picture. The 2x slot holds a separate
    // 148x77 render at ratio 1.
    s.items.push_back({QStringLiteral("landscape"), landscapeImage(QSize(297, 155), 1.0),
                       landscapeImage(QSize(148, 77), 1.0), 1});
    sections.push_back(std::move(s));
  }
  {
    Section s{QStringLiteral("Application icon; toolbar icon modes"), QStringLiteral("app"), {}, 4};
    const QIcon appIcon = applicationIcon();
    for (int px : {16, 32, 48})
      s.items.push_back(iconItem(QStringLiteral("app %1").arg(px), appIcon, {px, px}, px <= 32 ? 8 : 4));
    // Zoom 1 shows the 256 px icon as it is. The 2x slot holds a 16 px render instead, for
    // comparison.
    s.items.push_back({QStringLiteral("app 256"), appIcon.pixmap(QSize(256, 256), 1.0),
                       appIcon.pixmap(QSize(16, 16), 1.0), 1});
    // One toolbar icon in three modes shows the Active and Disabled pictures QIcon gives beside
    // the normal one.
    const QIcon close = toolbarIcon(TbClose);
    s.items.push_back(iconItem(QStringLiteral("close Normal"), close, {32, 32}, 4));
    s.items.push_back(iconItem(QStringLiteral("close Active"), close, {32, 32}, 4, QIcon::Active));
    s.items.push_back(iconItem(QStringLiteral("close Disabled"), close, {32, 32}, 4, QIcon::Disabled));
    sections.push_back(std::move(s));
  }

  std::vector<QImage> images;
  int width = 0;
  int height = 0;
  for (const Section& s : sections) {
    images.push_back(renderSection(s));
    width = qMax(width, images.back().width());
    height += images.back().height();
    QString part = out;
    // The section suffix goes before the last dot: "/tmp/artwork-sheet.png" gives
    // "/tmp/artwork-sheet-small.png".
    part.insert(part.lastIndexOf(QLatin1Char('.')), QLatin1Char('-') + s.suffix);
    images.back().save(part);
  }
  // Sections are stacked top to bottom, so the sheet is as wide as the widest section and as tall
  // as all of them together.
  QImage sheet(width, height, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  int y = 0;
  for (const QImage& img : images) {
    p.drawImage(0, y, img);
    y += img.height();
  }
  // The painter is ended before saving. Only the whole sheet's save decides the exit status; the
  // section saves are not checked.
  p.end();
  return sheet.save(out) ? 0 : 1;
}
