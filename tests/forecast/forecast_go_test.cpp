/*
 * Runs runForecast from the options through the search to the report file and the shell, using a
 * fixed birth context, a temporary folder and a recording shell. Each test reads the run's
 * found(), reportWritten and message together with the file on disk and the paths in shell.opened.
 * Together they cover four results: a report written and opened, a search with no report path, an
 * empty search with its message, and a report path that cannot be written.
 */
#include "forecast/forecast_go.h"

#include "engine/date.h"
#include "forecast/forecast_report.h"
#include "platform/shell.h"
#include "temp_folder.h"

#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace cyclora::forecast;
using cyclora::engine::makeDate;
using cyclora::platform::RecordingShell;

class ForecastGo : public ::testing::Test {
protected:
    // Every date slot in the context is filled with the birth date. The report path is
    // forecast.htm inside this test's temporary folder.
    ForecastContext context() const {
        const auto birth = *makeDate(1970, 3, 7);
        return {{QStringLiteral("Ann"), birth}, birth, birth, reportFilePath(dir.path()), true};
    }
    cyclora::testing::TempFolder dir;
    // The tests check which paths were handed to it through shell.opened.
    RecordingShell shell;
};

TEST_F(ForecastGo, CorrectsTheCountThenWritesAndOpensTheReport) {
    ForecastOptions options;
    // Zero is below the allowed count, so the run raises the options' text to 1 before searching.
    // That is why exactly one day is found.
    options.setDayCountText(QStringLiteral("0"));
    const ForecastRun outcome = runForecast(options, ForecastKind::Critical, context(), shell);
    ASSERT_TRUE(outcome.found());
    EXPECT_TRUE(outcome.reportWritten);
    EXPECT_EQ(options.dayCountText(), QStringLiteral("1"));
    EXPECT_EQ(outcome.report.outcome.found.size(), 1u);
    const QString path = reportFilePath(dir.path());
    EXPECT_EQ(shell.opened, QStringList{path});
    EXPECT_TRUE(dir.readBytes(path).contains("Show all critical days</p>"));
    EXPECT_TRUE(outcome.message.isEmpty());
}

TEST_F(ForecastGo, WithoutAReportPathNothingIsWrittenOrOpened) {
    ForecastOptions options;
    ForecastContext noReport = context();
    // With the path cleared the run only searches, so the default count of 20 shows in the result
    // size.
    noReport.reportPath.clear();
    const ForecastRun run = runForecast(options, ForecastKind::Critical, noReport, shell);
    ASSERT_TRUE(run.found());
    EXPECT_FALSE(run.reportWritten);
    EXPECT_TRUE(run.message.isEmpty());
    EXPECT_EQ(run.report.outcome.found.size(), 20u);
    EXPECT_EQ(run.report.personName, QStringLiteral("Ann"));
    EXPECT_FALSE(QFile::exists(reportFilePath(dir.path())));
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(ForecastGo, NothingFoundIsSaidAndNoReportWritten) {
    ForecastOptions options;
    // Ticking a box turns show-all off, and Neither mode then matches no day, so the search comes
    // back empty.
    options.setRhythmUsed(ForecastKind::Sunny, 0, true);
    options.setMode(ForecastKind::Sunny, SearchMode::Neither);
    const ForecastRun run = runForecast(options, ForecastKind::Sunny, context(), shell);
    EXPECT_FALSE(run.found());
    EXPECT_EQ(run.message,
              QStringLiteral("Nothing was found. Please try another options for a query."));
    EXPECT_FALSE(QFile::exists(reportFilePath(dir.path())));
    EXPECT_TRUE(shell.opened.isEmpty());
}

// Go! with forecast.htm a FIFO that nothing reads froze the window for good.
TEST_F(ForecastGo, AReportFifoWithoutAReaderIsAMessageNotAHang) {
    const QString path = reportFilePath(dir.path());
    // Opening a pipe for writing blocks while it has no reader, so the run has to give up with the
    // usual message rather than wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ForecastOptions options;
    const ForecastRun run = runForecast(options, ForecastKind::Critical, context(), shell);
    ASSERT_TRUE(run.found());
    EXPECT_FALSE(run.reportWritten);
    EXPECT_EQ(run.message, unableToCreateMessage(path));
    EXPECT_TRUE(shell.opened.isEmpty());
}
