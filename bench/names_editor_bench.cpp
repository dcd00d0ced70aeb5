// The names windows on a database of 100,000 persons, in 50 groups of 2,000 and in two groups of
// 50,000: opening the editor (lists filled and painted), switching its groups, its OK (the person
// handed to the main window, the database saved), and a group switch in the main window. Offscreen.
#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/help_viewer.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_messages.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "session/session.h"
#include "windows/names/names_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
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
        form = std::make_unique<app::MainWindow>(session);
        editor = new namesdb::ui::NamesEditor(session, form.get());
    }

    QTemporaryDir dir;
    platform::SettingsStore settings{dir.filePath(QStringLiteral("settings.reg"))};
    platform::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs;
    platform::RecordingShell shell;
    platform::RecordingHelpViewer help;
    platform::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    session::AppContext context{dir.path(), settings, messages, dialogs, shell, help, clock};
    session::Session session{context};
    std::unique_ptr<app::MainWindow> form;
    namesdb::ui::NamesEditor* editor = nullptr; // a child of the main window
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

// The editor's OK: the chosen person goes to the main window, whose lists follow, and the
// database is saved.
void BM_EditorOk(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    Program program(groups);
    program.form->show();
    auto* ok = program.editor->findChild<QPushButton*>(QStringLiteral("OKButton"));
    for (auto _ : state) {
        state.PauseTiming();
        program.editor->show();
        QCoreApplication::processEvents(); // its activation and first paint belong to the opening
        state.ResumeTiming();
        ok->click();
        QCoreApplication::processEvents(); // the repaints it asked for
    }
}
BENCHMARK(BM_EditorOk)->Arg(50)->Arg(2)->Unit(benchmark::kMillisecond);

// A group chosen in the main window's group list, as a user does: its first person is shown.
void BM_MainWindowGroupSwitch(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    Program program(groups);
    program.form->show();
    auto* groupList =
        program.form->findChild<QComboBox*>(QLatin1String(app::MainWindow::groupListName));
    int group = 0;
    for (auto _ : state) {
        group = (group + 1) % groups;
        groupList->setCurrentIndex(group);
        Q_EMIT groupList->activated(group);
        QCoreApplication::processEvents(); // what the change left for later, the chart included
    }
}
BENCHMARK(BM_MainWindowGroupSwitch)->Arg(50)->Arg(2)->Unit(benchmark::kMillisecond);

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
