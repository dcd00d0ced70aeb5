// The names database editor on a database of 100,000 persons: opening it (lists filled and
// painted) and switching groups, in 50 groups of 2,000 and in two groups of 50,000. Offscreen.
#include "app/main_form.h"
#include "namesdb/ui/names_editor.h"
#include "platform/clock.h"
#include "platform/help_viewer.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_messages.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace cyclora;

namespace {

constexpr int personCount = 100'000;

struct Program {
    explicit Program(int groups) {
        QFile file(dir.filePath(QStringLiteral("db.rec")));
        if (file.open(QIODevice::WriteOnly)) {
            for (int g = 0; g < groups; ++g) {
                file.write("#Group " + QByteArray::number(g) + "\r\n");
                for (int p = 0; p < personCount / groups; ++p)
                    file.write("Person " + QByteArray::number(p * 7919 % 100'003) + "|01.02.1980|" +
                               (p % 2 ? "F" : "M") + "\r\n");
            }
        }
        const QString key = QStringLiteral("SOFTWARE\\Wexlo\\Cyclora");
        settings.setValue(key, QStringLiteral("Main_ShowDetails"), 0);
        settings.setValue(key, QStringLiteral("Main_ShowPrompt"), 0);
        settings.setValue(key, QStringLiteral("Person_Index"), 0);
        settings.setValue(key, QStringLiteral("Person_Group"), 0);
        settings.setValue(key, QStringLiteral("DB_Name"), dir.filePath(QStringLiteral("db.rec")));
        form = std::make_unique<app::MainWindow>(context);
        editor = std::make_unique<namesdb::ui::NamesEditor>(*form, form.get());
    }

    QTemporaryDir dir;
    platform::SettingsStore settings{dir.filePath(QStringLiteral("settings.reg"))};
    platform::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs;
    platform::RecordingShell shell;
    platform::RecordingHelpViewer help;
    platform::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    shared::AppContext context{dir.path(), settings, messages, dialogs, shell, help, clock};
    std::unique_ptr<app::MainWindow> form;
    std::unique_ptr<namesdb::ui::NamesEditor> editor;
};

void BM_OpenEditor(benchmark::State& state) {
    Program program(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        program.editor->show(); // activation: lists filled, snapshot taken
        program.editor->repaint();
        program.editor->hide();
    }
}
BENCHMARK(BM_OpenEditor)->Arg(50)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SwitchGroup(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    Program program(groups);
    program.editor->show();
    auto* groupSel = program.editor->findChild<QListView*>(QStringLiteral("GroupSel"));
    auto* nameSel = program.editor->findChild<QListView*>(QStringLiteral("NameSel"));
    int group = 0;
    for (auto _ : state) {
        group = (group + 1) % groups;
        groupSel->selectionModel()->setCurrentIndex(groupSel->model()->index(group, 0),
                                                    QItemSelectionModel::ClearAndSelect);
        nameSel->repaint();
    }
    program.editor->hide();
}
BENCHMARK(BM_SwitchGroup)->Arg(50)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
