// What the commands print as text ends each line at its last word and counts in words that agree
// with the number.
#include "cli_runner.h"
#include "temp_folder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Builds every QString from UTF-8 literals, so the arguments, paths and expected texts below all
// go through one conversion.
QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

TEST(CliPlainText, NoLineEndsInABlank) {
    cyclora::testing::TempFolder dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The registry file lives inside the temporary folder, so the commands keep no settings
    // between runs and touch none outside the test.
    env.insert(s("CYCLORA_REGISTRY"), dir.path(s("cyclora.reg")));
    dir.writeBytes(s("db.rec"), "#My profiles\r\nAnn|07.03.1970|F\r\n#Celebrities\r\n");
    const QStringList birth{s("--birth"), s("07.03.1970")};
    const QStringList from{s("--from"), s("01.01.2026"), s("--count"), s("30")};
    // Each entry is one full argument list; the forecast calls share the same birth date and a
    // 30-day span from 01.01.2026, so only the kind and its options differ.
    std::vector<QStringList> calls{
        {s("--help")},
        {s("help"), s("forecast")},
        {s("people"), s("--db"), dir.path(s("db.rec"))},
        QStringList{s("forecast"), s("--kind"), s("critical")} + birth + from,
        QStringList{s("forecast"), s("--kind"), s("stresses")} + birth + from,
        QStringList{s("forecast"), s("--kind"), s("sunny"), s("--use"), s("physical=25"),
                    s("--mode"), s("and")} +
            birth + from,
    };
    // Days of every state: the descriptions differ from day to day.
    for (int day = 1; day <= 28; day += 3)
        calls.push_back(
            QStringList{s("day"), s("--date"), s("%1.02.2026").arg(day, 2, 10, QChar(u'0'))} +
            birth);
    // MultilineOption lets $ match before every newline as well as at the very end, so a blank or
    // tab ending any inner line is found; the first such line is the one reported.
    static const QRegularExpression trailingBlank(s("[ \\t]$"),
                                                  QRegularExpression::MultilineOption);
    for (const QStringList& call : calls) {
        const CliResult r = runCli(call, env);
        // A failing command stops the test, because checking blanks in its output would say
        // nothing.
        ASSERT_EQ(r.exitCode, 0) << call.join(u' ').toStdString() << ": " << r.err.toStdString();
        const QRegularExpressionMatch blank = trailingBlank.match(r.out);
        // The reported line is one plus the newlines before the match: a blank ending the third
        // line has two newlines in front of it.
        EXPECT_FALSE(blank.hasMatch()) << call.join(u' ').toStdString() << ", line "
                                       << r.out.left(blank.capturedStart()).count(u'\n') + 1;
    }
}

TEST(CliPlainText, OneDayFoundIsSingular) {
    cyclora::testing::TempFolder dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("CYCLORA_REGISTRY"), dir.path(s("cyclora.reg")));
    // A count of 1 and of 2 from the same start, so the same summary must switch between singular
    // and plural.
    for (const auto& [count, words] : {std::pair{"1", "1 day found"}, {"2", "2 days found"}}) {
        const CliResult r =
            runCli({s("forecast"), s("--birth"), s("07.03.1970"), s("--kind"), s("critical"),
                    s("--from"), s("01.01.2026"), s("--count"), s(count)},
                   env);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The leading ", " and the trailing newline pin the whole number and the line end, so "11
        // days found" cannot pass for "1 day found" and no text may follow it.
        EXPECT_TRUE(r.out.contains(s(", ") + s(words) + u'\n')) << r.out.toStdString();
    }
}
