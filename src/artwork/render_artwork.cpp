// Build tool: draws SVG pictures at the sizes the windows ask for at start, so that the program
// reads ready pixels instead of parsing and drawing each SVG.
//   render_artwork <svg folder> <out folder> <name.svg>:<width>x<height> ...
// writes <out folder>/<name>-<width>x<height>.rgba for each (see raw_pixels.h).
#include "artwork/raw_pixels.h"
#include "artwork/svg_drawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_artwork SVG_DIR OUT_DIR NAME.svg:WxH ...\n");
        return 2;
    }
    const QDir svgDir(args[1]);
    const QDir outDir(args[2]);
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "render_artwork: cannot make %s\n", qPrintable(outDir.path()));
        return 1;
    }
    static const QRegularExpression entry(QStringLiteral("^([\\w.-]+\\.svg):(\\d+)x(\\d+)$"));
    for (qsizetype i = 3; i < args.size(); ++i) {
        const QRegularExpressionMatch match = entry.match(args[i]);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "render_artwork: bad entry %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString svg = svgDir.filePath(match.captured(1));
        if (!QFileInfo::exists(svg)) {
            std::fprintf(stderr, "render_artwork: no %s\n", qPrintable(svg));
            return 1;
        }
        const QSize pixels(match.captured(2).toInt(), match.captured(3).toInt());
        QFile out(outDir.filePath(QStringLiteral("%1-%2x%3.rgba")
                                      .arg(QFileInfo(svg).completeBaseName())
                                      .arg(pixels.width())
                                      .arg(pixels.height())));
        const QByteArray bytes = cyclora::artwork::rawPixels(cyclora::artwork::drawSvg(svg, pixels));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
            !out.flush()) {
            std::fprintf(stderr, "render_artwork: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
