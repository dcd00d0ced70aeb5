// Painting one chart page into an offscreen image, at the screen sizes the window meets.
#include "appearance/chart_attributes.h"
#include "charts/chart_geometry.h"
#include "charts/chart_images.h"
#include "charts/chart_painter.h"
#include "engine/date.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace cyclora;
using namespace cyclora::charts;

namespace {

// The two ranges are the width and height given by Args. Geometry, attributes, images and the
// target image are all built once before the timed loop, so each iteration measures only the
// painting of one page.
void paintPage(benchmark::State& state, RhythmFamily page) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    QFont font(QStringLiteral("Sans Serif"), 8);
    const ChartGeometry geometry = computeChartGeometry(width, height, QFontMetrics(font).height());
    const appearance::ChartAttributes attributes = appearance::defaultAttributes();
    const ChartImages images = loadChartImages(1.0);
    const engine::Date birth = *engine::makeDate(1970, 3, 7);
    engine::Date day = *engine::makeDate(2026, 12, 12);
    // One image is reused and painted over in every iteration, so its allocation is never timed.
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new day every paint, as the wheel and the keys move it.
        const ChartInput input{day, birth, &attributes};
        // The day moves on after the input is built. The first paint shows 2026-12-12, the second
        // 2026-12-13, and so on, so no two paints show the same day.
        day += 1;
        QPainter painter(&image);
        paintChartPage(painter, page, geometry, input, images, font);
        // The painter is ended before the image's bits are read, so the page is finished rather
        // than still open on an active painter.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintPrimaryPage(benchmark::State& state) { paintPage(state, RhythmFamily::Primary); }
void BM_PaintSecondaryPage(benchmark::State& state) { paintPage(state, RhythmFamily::Secondary); }
void BM_PaintIChingPage(benchmark::State& state) { paintPage(state, RhythmFamily::IChing); }

// Only the primary page runs at all three sizes, from 706x356 up to 3840x2160. Process CPU time
// counts every thread of the process, not only the one running the loop.
BENCHMARK(BM_PaintPrimaryPage)
    ->Args({706, 356})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_PaintSecondaryPage)
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_PaintIChingPage)
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    // Without a display the program uses Qt's offscreen platform; a platform the user has already
    // chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before paintPage builds fonts and font metrics. It is created
    // before benchmark::Initialize, so the benchmark library sees the arguments Qt has not taken
    // for itself.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An argument neither Qt nor the benchmark library knows ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
