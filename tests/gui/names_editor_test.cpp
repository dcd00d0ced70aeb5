// The names database editor and its dialogs, driven through their controls, each against a
// temporary database file.
#include "activation.h"
#include "main_window_fixture.h"
#include "modal_helper.h"

#include "namesdb/database_format.h"
#include "namesdb/kept_original.h"
#include "platform/bounded_read.h"
#include "windows/names/names_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

using namespace cyclora;
using platform::MessageAnswer;

namespace {

// Turns a UTF-8 literal into a QString for all texts and object names used below.
QString s(const char* text) { return QString::fromUtf8(text); }

// The Friends group, group 2, holds five persons in name order; SetUp stores group 2 and person 1,
// so the editor opens on Dora.
const QStringList fiveFriends{
    s("#My profiles"),      s("Anna Berg|07.03.1970|F"),
    s("#Celebrities"),      s("Ada Lovelace|10.12.1815|F"),
    s("#Friends"),          s("Carl|02.02.1980|M"),
    s("Dora|03.03.1983|X"), s("Eve|04.04.1984|F"),
    s("Finn|05.05.1985|M"), s("Gus|06.06.1986|M"),
};

// Saves a picture of the window when CYCLORA_SCREENSHOTS names a folder.
void screenshot(QWidget& window, const char* name) {
    // When the variable is unset or empty, nothing is saved and the test runs the same.
    const QString folder = qEnvironmentVariable("CYCLORA_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(s(name) + s(".png")));
}

// Finds a descendant by object name. A missing one is recorded as a failure of the current test,
// and null is returned.
template <typename T>
T* in(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(s(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// A button that is missing has already been reported by in(), so the click is simply skipped.
void click(QWidget& window, const char* button) {
    if (auto* b = in<QPushButton>(window, button))
        b->click();
}

// Reads the display text of column 0 of every row from the list's model, so a check sees exactly
// what the list shows.
QStringList rows(QWidget& window, const char* list) {
    QStringList out;
    QAbstractItemModel* model = in<QListView>(window, list)->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out.append(model->index(i, 0).data().toString());
    return out;
}

// Clears any earlier selection and selects the given rows. It then moves the focus to `focused`
// with NoUpdate, so the selection set stays as it was given.
void selectRows(QWidget& window, const char* list, const QList<int>& selected, int focused) {
    QListView* view = in<QListView>(window, list);
    QItemSelectionModel* selection = view->selectionModel();
    selection->clearSelection();
    for (int row : selected)
        selection->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    selection->setCurrentIndex(view->model()->index(focused, 0), QItemSelectionModel::NoUpdate);
}

// A user's click on a row: it becomes the focused and only selected row.
void clickRow(QWidget& window, const char* list, int row) {
    // ClearAndSelect makes the row current and the only selected row, which changes the current
    // index the dialog reacts to, as a real click would.
    QListView* view = in<QListView>(window, list);
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect);
}

// Qt gives row -1 when nothing is current.
int focusedRow(QWidget& window, const char* list) {
    return in<QListView>(window, list)->selectionModel()->currentIndex().row();
}

} // namespace

// Before each test the five-friends database is written and group 2, person 1 is stored; each test
// then calls start() itself.
class NamesEditorTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeDatabase(fiveFriends);
        storeMainSettings(2, 1);
    }
    QString dbPath() const { return programFolder() + s("/db.rec"); }
    // Splits the file's UTF-8 text at CRLF. removeLast drops the empty piece after the final CRLF,
    // so the lines equal the records written. A file that cannot be opened gives the single line
    // <missing>, which fails any comparison.
    QStringList fileLines(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {s("<missing>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(s("\r\n"));
        lines.removeLast();
        return lines;
    }
    // Opens the editor by its command and runs body inside it; the editor is cancelled afterwards
    // if the body left it open.
    void inEditor(const std::function<void(QWidget&)>& body,
                  app::Command command = app::Command::NamesDatabase) {
        bool ran = false;
        // whenModal runs the body once a modal window with that object name is up; trigger() below
        // is still inside the modal's event loop at that time.
        const QPointer<QTimer> waiting = whenModal(s("EditDBForm"), [&](QWidget& editor) {
            ran = true;
            body(editor);
            // Cancelling an editor left open lets trigger() return, so the test never hangs on a
            // modal window.
            if (editor.isVisible())
                click(editor, "CancelBtn");
        });
        // trigger() opens the modal editor and comes back only after it has closed.
        form().command(command).trigger();
        // Held through a QPointer, the timer reads as null once it is gone, and deleting null does
        // nothing.
        delete waiting.data(); // never left to act in a later test
        // ran stays false when the editor never appeared.
        EXPECT_TRUE(ran);
    }
    // Answers the next dialog of that name with `act`, then runs `open` (which shows it).
    static void withDialog(const char* name, const std::function<void(QWidget&)>& act,
                           const std::function<void()>& open) {
        bool ran = false;
        // Works like inEditor, except that these smaller dialogs name their cancel button
        // CanxButton.
        const QPointer<QTimer> waiting = whenModal(s(name), [&](QWidget& dialog) {
            ran = true;
            act(dialog);
            if (dialog.isVisible())
                click(dialog, "CanxButton");
        });
        // open() must be what shows the dialog, since the handler only waits for a modal window
        // with that name.
        open();
        delete waiting.data();
        EXPECT_TRUE(ran) << name;
    }
};

// The editor opens on the main window's group 2 and person 1. Fixed groups 0 and 1 cannot be
// edited or deleted, and both box titles show counts.
TEST_F(NamesEditorTest, OpensOnTheMainWindowsPersonWithCountsAndFixedGroupsLocked) {
    start();
    inEditor([&](QWidget& editor) {
        screenshot(editor, "names-editor");
        EXPECT_EQ(editor.windowTitle(), s(" Names Database - db.rec"));
        EXPECT_EQ(editor.size(), QSize(282, 376));
        // Equal minimum and maximum sizes mean the editor cannot be resized.
        EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
        EXPECT_EQ(editor.focusWidget(), in<QPushButton>(editor, "OKButton"));
        // The bracketed number is the count of items in the list below the box.
        EXPECT_EQ(in<QGroupBox>(editor, "GroupBox1")->title(), s(" Groups [3] "));
        EXPECT_EQ(in<QGroupBox>(editor, "GroupBox2")->title(), s(" Persons [5] "));
        EXPECT_EQ(rows(editor, "GroupSel"),
                  (QStringList{s("My profiles"), s("Celebrities"), s("Friends")}));
        EXPECT_EQ(rows(editor, "NameSel"),
                  (QStringList{s("Carl"), s("Dora"), s("Eve"), s("Finn"), s("Gus")}));
        EXPECT_EQ(focusedRow(editor, "GroupSel"), 2);
        EXPECT_EQ(focusedRow(editor, "NameSel"), 1);
        EXPECT_EQ(in<QPushButton>(editor, "PersonDelBtn")->toolTip(),
                  s("Delete selected profile(s)"));
        EXPECT_EQ(in<QListView>(editor, "NameSel")->toolTip(),
                  s("Profiles belong to selected group. Doubleclick to edit "));
        EXPECT_TRUE(in<QPushButton>(editor, "GroupEditBtn")->isEnabled());
        // Clicking either fixed group disables both group buttons and moves the person focus back
        // to row 0.
        for (int fixed : {0, 1}) {
            clickRow(editor, "GroupSel", fixed);
            EXPECT_FALSE(in<QPushButton>(editor, "GroupEditBtn")->isEnabled()) << fixed;
            EXPECT_FALSE(in<QPushButton>(editor, "GroupDelBtn")->isEnabled()) << fixed;
            EXPECT_EQ(focusedRow(editor, "NameSel"), 0);
        }
        // After the loop the current group is Celebrities, which has one person.
        EXPECT_EQ(in<QGroupBox>(editor, "GroupBox2")->title(), s(" Persons [1] "));
        // Every button needs both a text and a tooltip, and every list needs an accessible name,
        // so that none is left unlabelled.
        for (const QPushButton* b : editor.findChildren<QPushButton*>())
            EXPECT_FALSE(b->text().isEmpty() || b->toolTip().isEmpty())
                << b->objectName().toStdString();
        for (const QListView* list : editor.findChildren<QListView*>())
            EXPECT_FALSE(list->accessibleName().isEmpty()) << list->objectName().toStdString();
    });
}

TEST_F(NamesEditorTest, DeletesTheSelectedPersonsAndOkSavesAndHandsBack) {
    start();
    inEditor([&](QWidget& editor) {
        selectRows(editor, "NameSel", {1, 3}, 1); // positions 2 and 4 counted from 1
        click(editor, "PersonDelBtn");
        EXPECT_EQ(rows(editor, "NameSel"), (QStringList{s("Carl"), s("Eve"), s("Gus")}));
        // Dora, the focused row, was deleted; focus stays at index 1, which now holds Eve.
        EXPECT_EQ(focusedRow(editor, "NameSel"), 1);
        // Deleting Carl and Gus, with focus on Gus at row 2, leaves one row, so the focus index
        // drops to 0.
        selectRows(editor, "NameSel", {0, 2}, 2);
        click(editor, "PersonDelBtn");
        EXPECT_EQ(rows(editor, "NameSel"), QStringList{s("Eve")});
        EXPECT_EQ(focusedRow(editor, "NameSel"), 0) << "focus moves to the new last item";
        click(editor, "OKButton");
    });
    // mid(4) skips the first two groups, which hold one person each, and leaves only the Friends
    // lines.
    EXPECT_EQ(fileLines(dbPath()).mid(4), (QStringList{s("#Friends"), s("Eve|04.04.1984|F")}));
    // OK writes the file and hands the edited database back to the session, where Eve is now the
    // person.
    EXPECT_EQ(session().groupIndex(), 2);
    EXPECT_EQ(session().personName(), s("Eve"));
}

// After every person of a group is deleted, the group keeps one placeholder whose date matches the
// session's calculation date and whose sex is M.
TEST_F(NamesEditorTest, DeletingEveryPersonLeavesThePlaceholder) {
    start();
    inEditor([&](QWidget& editor) {
        selectRows(editor, "NameSel", {0, 1, 2, 3, 4}, 4);
        click(editor, "PersonDelBtn");
        EXPECT_EQ(rows(editor, "NameSel"), QStringList{s("New person")});
        click(editor, "OKButton");
    });
    EXPECT_EQ(fileLines(dbPath()).last(), s("New person|12.12.2026|M"));
}

TEST_F(NamesEditorTest, CancelPutsBackPersonsGroupsAndTheDatabasePath) {
    // A second database of two groups is written as other.rec, for Load DB to open.
    writeDatabase({s("#A"), s("x|01.01.2000|M"), s("#B"), s("y|01.01.2000|M")}, s("other.rec"));
    start();
    // The bytes of db.rec from before editing; after Cancel, the session's database must format to
    // exactly these bytes.
    const QByteArray before = [&] {
        QFile f(dbPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    inEditor([&](QWidget& editor) {
        // Carl and Gus are deleted and other.rec is then loaded, so Cancel has to undo both the
        // edit and the switch of file.
        selectRows(editor, "NameSel", {0, 4}, 0);
        click(editor, "PersonDelBtn");
        // queueFileName supplies the answer to the next file dialog, so no real dialog opens.
        dialogs_.queueFileName(programFolder() + s("/other.rec"));
        click(editor, "LoadDBBtn");
        EXPECT_EQ(editor.windowTitle(), s(" Names Database - other.rec"));
        EXPECT_EQ(rows(editor, "GroupSel"), (QStringList{s("A"), s("B")}));
        click(editor, "CancelBtn");
    });
    // After Cancel the session points at db.rec again.
    EXPECT_EQ(session().databaseFile(), dbPath());
    EXPECT_EQ(namesdb::formatDatabase(session().database()), before);
    // A later OK writes into the file the editor was opened on, not into the one only looked at.
    inEditor([&](QWidget& editor) { click(editor, "OKButton"); });
    // other.rec keeps its content, and db.rec is rewritten with the same records it held.
    EXPECT_EQ(fileLines(programFolder() + s("/other.rec")),
              (QStringList{s("#A"), s("x|01.01.2000|M"), s("#B"), s("y|01.01.2000|M")}));
    EXPECT_EQ(fileLines(dbPath()), fiveFriends);
    // Persons added after the restore are again placed in name order.
    inEditor([&](QWidget& editor) {
        // Dan sorts between Carl and Dora, so the new person is inserted at row 1 and gets the
        // focus.
        withDialog(
            "NewPersForm",
            [](QWidget& d) {
                in<QLineEdit>(d, "Edit1")->setText(s("Dan"));
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonNewBtn"); });
        EXPECT_EQ(rows(editor, "NameSel"),
                  (QStringList{s("Carl"), s("Dan"), s("Dora"), s("Eve"), s("Finn"), s("Gus")}));
        EXPECT_EQ(focusedRow(editor, "NameSel"), 1);
    });
}

// Closing the window after a change asks a Yes/No/Cancel question. Cancel keeps the editor open,
// No closes it without saving, and Yes saves the deletion.
TEST_F(NamesEditorTest, TheCloseBoxAsksWhetherToSave) {
    start();
    struct Case {
        MessageAnswer answer;
        bool stillOpen;
        int personsSaved;
    } const cases[] = {
        {MessageAnswer::Cancel, true, 5},
        {MessageAnswer::No, false, 5},
        {MessageAnswer::Yes, false, 4},
    };
    // Each round deletes Carl, answers the question with that round's answer, and then counts the
    // Friends lines in the file.
    for (const Case& c : cases) {
        messages_.clear();
        inEditor([&](QWidget& editor) {
            selectRows(editor, "NameSel", {0}, 0);
            click(editor, "PersonDelBtn");
            // queueAnswer is what the next message box returns.
            messages_.queueAnswer(c.answer);
            editor.close();
            ASSERT_EQ(messages_.shown().size(), 1);
            EXPECT_EQ(messages_.shown()[0].caption, s("Close Names Database"));
            EXPECT_EQ(messages_.shown()[0].text, s("Save changes?"));
            EXPECT_EQ(messages_.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
            EXPECT_EQ(editor.isVisible(), c.stillOpen);
            if (c.stillOpen) {
                EXPECT_EQ(rows(editor, "NameSel").size(), 4)
                    << "changes kept while editing goes on";
            }
        });
        // The first five lines are the two single-person groups and the #Friends header. Ten lines
        // give five persons, and after Yes nine lines give four.
        EXPECT_EQ(fileLines(dbPath()).size() - 5, c.personsSaved);
        // The file is rewritten so that the next round starts again from five friends.
        writeDatabase(fiveFriends);
    }
}

// Esc asked "Save changes?" even when nothing had changed.
TEST_F(NamesEditorTest, WithoutChangesTheCloseBoxClosesAtOnce) {
    start();
    // No backup exists beforehand, so one appearing afterwards could only come from a save.
    ASSERT_FALSE(QFile::exists(programFolder() + s("/db.bak")));
    inEditor([&](QWidget& editor) {
        selectRows(editor, "NameSel", {1}, 1); // a selection is no change
        editor.close();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(programFolder() + s("/db.bak")))
        << "closed as cancelled: no save, so no backup";
}

TEST_F(NamesEditorTest, F1GivesTopicSevenAndEscIsACloseRequest) {
    // Creates an empty file at the help file's path; the temporary QFile closes it on destruction.
    QFile(programFolder() + s("/pulsenta.chm")).open(QIODevice::WriteOnly);
    start();
    // An unexpected question would be answered No, so it could not save anything.
    messages_.setDefaultAnswer(MessageAnswer::No);
    inEditor([&](QWidget& editor) {
        // The window has to be active for key clicks sent to its window handle to arrive.
        EXPECT_TRUE(cyclora::testing::activateAndWait(editor));
        QTest::keyClick(editor.windowHandle(), Qt::Key_F1);
        // F1 in the new-group dialog opens the same help page, and Esc then closes the dialog
        // without adding a group.
        withDialog(
            "NewGroupForm",
            [](QWidget& d) {
                EXPECT_TRUE(cyclora::testing::activateAndWait(d));
                QTest::keyClick(d.windowHandle(), Qt::Key_F1);
                QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
                EXPECT_FALSE(d.isVisible());
            },
            [&] { click(editor, "GroupNewBtn"); });
        EXPECT_TRUE(cyclora::testing::activateAndWait(editor));
        // Esc goes through the same close request as the close box. Nothing has changed, so the
        // editor closes without a question.
        QTest::keyClick(editor.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_TRUE(messages_.texts().isEmpty()) << "nothing changed, so nothing to ask";
    ASSERT_EQ(help_.shown.size(), 2);
    EXPECT_TRUE(help_.shown[0].endsWith(s("SaveYourName.htm")));
    EXPECT_TRUE(help_.shown[1].endsWith(s("SaveYourName.htm")));
    // Still three groups: the dialog closed by Esc added nothing.
    EXPECT_EQ(session().database().groupCount(), 3);
}

TEST_F(NamesEditorTest, ProfileDialogMakesEditsAndRefusesNamesTheFileCannotHold) {
    start();
    inEditor([&](QWidget& editor) {
        // Unchanged edit: one identical record at the same place.
        selectRows(editor, "NameSel", {2}, 2);
        withDialog(
            "NewPersForm",
            [](QWidget& d) {
                EXPECT_EQ(d.windowTitle(), s(" Edit profile"));
                // The dialog is filled from the selected record, Eve|04.04.1984|F.
                EXPECT_EQ(in<QDateEdit>(d, "NDate")->date(), QDate(1984, 4, 4));
                EXPECT_TRUE(in<QRadioButton>(d, "Female")->isChecked());
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonEditBtn"); });
        // OK on an unchanged dialog leaves the record exactly as it was and keeps the focus on it.
        EXPECT_EQ(session().database().group(2).persons.at(2).record(), s("Eve|04.04.1984|F"));
        EXPECT_EQ(focusedRow(editor, "NameSel"), 2);

        // A record without a sex letter: both unchecked, and two fields written back.
        selectRows(editor, "NameSel", {1}, 1);
        withDialog(
            "NewPersForm",
            [](QWidget& d) {
                // Dora's sex letter X is neither M nor F, so neither button is checked and the
                // record is written back without a third field.
                EXPECT_FALSE(in<QRadioButton>(d, "Male")->isChecked());
                EXPECT_FALSE(in<QRadioButton>(d, "Female")->isChecked());
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonEditBtn"); });
        EXPECT_EQ(session().database().group(2).persons.at(1).record(), s("Dora|03.03.1983"));

        // Edited into another person (case ignored): that one stays, the edited one is gone.
        selectRows(editor, "NameSel", {4}, 4);
        // Finn, renamed carl with Carl's date and sex, matches Carl without regard to case. Only
        // one Carl is left and the focus goes to him at row 0.
        withDialog(
            "NewPersForm",
            [](QWidget& d) {
                in<QLineEdit>(d, "Edit1")->setText(s("carl"));
                in<QDateEdit>(d, "NDate")->setDate(QDate(1980, 2, 2));
                in<QRadioButton>(d, "Male")->setChecked(true);
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonEditBtn"); });
        EXPECT_EQ(rows(editor, "NameSel"),
                  (QStringList{s("Carl"), s("Dora"), s("Eve"), s("Finn")}));
        EXPECT_EQ(focusedRow(editor, "NameSel"), 0);

        // New: the proposal, and names that would not read back refused with a message.
        withDialog(
            "NewPersForm",
            [&](QWidget& d) {
                screenshot(d, "new-person");
                EXPECT_EQ(d.windowTitle(), s(" New profile"));
                EXPECT_EQ(in<QLineEdit>(d, "Edit1")->text(), s("New person"));
                // The new-person proposal carries the session's calculation date and Male.
                EXPECT_EQ(in<QDateEdit>(d, "NDate")->date(), QDate(2026, 12, 12));
                EXPECT_TRUE(in<QRadioButton>(d, "Male")->isChecked());
                in<QRadioButton>(d, "Female")->setChecked(true);
                EXPECT_FALSE(in<QRadioButton>(d, "Male")->isChecked());
                // A click on the checked button leaves it checked: a person keeps a sex.
                QTest::mouseClick(in<QRadioButton>(d, "Female"), Qt::LeftButton);
                EXPECT_TRUE(in<QRadioButton>(d, "Female")->isChecked());
                // A second click on the checked Male button leaves it checked as well.
                QTest::mouseClick(in<QRadioButton>(d, "Male"), Qt::LeftButton);
                QTest::mouseClick(in<QRadioButton>(d, "Male"), Qt::LeftButton);
                EXPECT_TRUE(in<QRadioButton>(d, "Male")->isChecked());
                EXPECT_FALSE(in<QRadioButton>(d, "Female")->isChecked());
                in<QRadioButton>(d, "Female")->setChecked(true);
                // In turn: a leading #, a leading ;, a |, a 242-character name and a Ctrl+Z at the
                // end. Each is refused with one message while the dialog stays open.
                for (const QString& bad : {s("#1 Fan"), s(";Semi"), s("A|B"),
                                           QString(242, QLatin1Char('x')), s("End\x1a")}) {
                    // Clearing first means each name's count holds only its own message.
                    messages_.clear();
                    in<QLineEdit>(d, "Edit1")->setText(bad);
                    click(d, "OkButton");
                    EXPECT_TRUE(d.isVisible()) << bad.toStdString();
                    EXPECT_EQ(messages_.texts().size(), 1) << bad.toStdString();
                }
                // The last, Ctrl+Z, was called a line break.
                EXPECT_EQ(messages_.texts(),
                          QStringList{s("A name cannot contain a control character.")});
                // The same name without its leading # is accepted, so the # only matters at the
                // start.
                in<QLineEdit>(d, "Edit1")->setText(s("#1 Fan").mid(1));
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonNewBtn"); });
        // 1 Fan sorts before Carl because the digit comes before the letters.
        EXPECT_EQ(rows(editor, "NameSel").first(), s("1 Fan"));
        EXPECT_EQ(session().database().group(2).persons.at(0).record(), s("1 Fan|12.12.2026|F"));
        click(editor, "OKButton");
    });
    // The file saved by OK is parsed again and must equal the session's database, so whatever was
    // written reads back the same.
    const namesdb::NamesDatabase reread(namesdb::parseDatabaseText([&] {
        QFile f(dbPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }()));
    EXPECT_EQ(reread, session().database());
}

TEST_F(NamesEditorTest, GroupsAreAddedRenamedAndDeleted) {
    start();
    inEditor([&](QWidget& editor) {
        // An existing name, in other letter case: refused without a word.
        withDialog(
            "NewGroupForm",
            [](QWidget& d) {
                screenshot(d, "new-group");
                EXPECT_EQ(d.windowTitle(), s(" New group"));
                EXPECT_EQ(in<QLineEdit>(d, "Edit1")->text(), s("New group"));
                in<QLineEdit>(d, "Edit1")->setText(s("FRIENDS"));
                click(d, "OkButton");
            },
            [&] { click(editor, "GroupNewBtn"); });
        // Still three groups and no message, so a case-insensitive duplicate is dropped without a
        // word.
        EXPECT_EQ(rows(editor, "GroupSel").size(), 3);
        EXPECT_TRUE(messages_.shown().isEmpty());

        // Accepting the proposed name appends the group at the end and focuses it. The new group
        // holds the placeholder person and, not being fixed, can be deleted.
        withDialog(
            "NewGroupForm", [](QWidget& d) { click(d, "OkButton"); },
            [&] { click(editor, "GroupNewBtn"); });
        EXPECT_EQ(rows(editor, "GroupSel").last(), s("New group"));
        EXPECT_EQ(focusedRow(editor, "GroupSel"), 3);
        EXPECT_EQ(rows(editor, "NameSel"), QStringList{s("New person")});
        EXPECT_EQ(in<QGroupBox>(editor, "GroupBox1")->title(), s(" Groups [4] "));
        EXPECT_TRUE(in<QPushButton>(editor, "GroupDelBtn")->isEnabled());

        // The group dialog opened by GroupEditBtn says Edit group and starts from the current
        // group's name.
        withDialog(
            "NewGroupForm",
            [](QWidget& d) {
                EXPECT_EQ(d.windowTitle(), s(" Edit group"));
                EXPECT_EQ(in<QLineEdit>(d, "Edit1")->text(), s("New group"));
                in<QLineEdit>(d, "Edit1")->setText(s("Work"));
                click(d, "OkButton");
            },
            [&] { click(editor, "GroupEditBtn"); });
        EXPECT_EQ(rows(editor, "GroupSel").last(), s("Work"));

        // No to the confirmation keeps the group; Yes deletes it, and the focus falls back to the
        // last remaining group, index 2.
        messages_.queueAnswer(MessageAnswer::No);
        click(editor, "GroupDelBtn");
        EXPECT_EQ(rows(editor, "GroupSel").size(), 4);
        messages_.queueAnswer(MessageAnswer::Yes);
        click(editor, "GroupDelBtn");
        EXPECT_EQ(messages_.shown().last().caption, s("All group's content will be lost"));
        EXPECT_EQ(messages_.shown().last().text, s("Delete group?"));
        EXPECT_EQ(rows(editor, "GroupSel").size(), 3);
        EXPECT_EQ(focusedRow(editor, "GroupSel"), 2);
        click(editor, "OKButton");
    });
    // The command stays usable after the editor has closed.
    EXPECT_EQ(form().command(app::Command::NamesDatabase).isEnabled(), true);
}

TEST_F(NamesEditorTest, MoveAndCopyToAnotherGroup) {
    start();
    inEditor([&](QWidget& editor) {
        // The dialog preselects the first group: with the first group open, OK starts disabled.
        clickRow(editor, "GroupSel", 0);
        withDialog(
            "SelectGroupForm",
            [](QWidget& d) {
                screenshot(d, "select-group");
                EXPECT_EQ(in<QGroupBox>(d, "GroupBox1")->title(), s(" Copy person to "));
                EXPECT_FALSE(in<QPushButton>(d, "OkButton")->isEnabled());
                // Choosing a group other than the open one enables OK.
                clickRow(d, "GroupSel", 2);
                EXPECT_TRUE(in<QPushButton>(d, "OkButton")->isEnabled());
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonCopyBtn"); });
        // The copy goes into Friends, while My profiles still holds Anna.
        EXPECT_EQ(rows(editor, "NameSel"), QStringList{s("Anna Berg")})
            << "copying leaves the source";

        // Friends now holds six persons, with Anna sorted first. Rows 0 and 5 are Anna and Gus,
        // with the focus on Gus.
        clickRow(editor, "GroupSel", 2);
        EXPECT_EQ(rows(editor, "NameSel").size(), 6);
        selectRows(editor, "NameSel", {0, 5}, 5);
        withDialog(
            "SelectGroupForm",
            [](QWidget& d) {
                EXPECT_EQ(in<QGroupBox>(d, "GroupBox1")->title(), s(" Move person to "));
                clickRow(d, "GroupSel", 1);
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonMoveBtn"); });
        EXPECT_EQ(rows(editor, "NameSel"),
                  (QStringList{s("Carl"), s("Dora"), s("Eve"), s("Finn")}));
        // Four rows remain, and the focus lands on the last of them, Finn.
        EXPECT_EQ(focusedRow(editor, "NameSel"), 3);
        // Celebrities is kept in name order after the move.
        EXPECT_EQ(session().database().group(1).persons.records(),
                  (QStringList{s("Ada Lovelace|10.12.1815|F"), s("Anna Berg|07.03.1970|F"),
                               s("Gus|06.06.1986|M")}));

        // All four remaining friends move to My profiles, which already holds Anna, giving 5.
        // Friends is left with the placeholder.
        selectRows(editor, "NameSel", {0, 1, 2, 3}, 0);
        withDialog(
            "SelectGroupForm",
            [](QWidget& d) {
                clickRow(d, "GroupSel", 0);
                click(d, "OkButton");
            },
            [&] { click(editor, "PersonMoveBtn"); });
        EXPECT_EQ(rows(editor, "NameSel"), QStringList{s("New person")});
        EXPECT_EQ(session().database().group(0).persons.size(), 5);
        click(editor, "OKButton");
    });
}

TEST_F(NamesEditorTest, MergeSaveAndImportThroughTheFileDialogs) {
    // merge.rec spells the group friends and the name carl in lower case, adds Hal and brings a
    // new group, Band.
    writeDatabase(
        {s("#friends"), s("carl|02.02.1980|m"), s("Hal|07.07.1987|M"), s("#Band"), s("Ian|1")},
        s("merge.rec"));
    // An old-format persons.rec with no group line, and a name that begins with #.
    QDir(programFolder()).mkdir(s("old"));
    writeDatabase({s("Zed|01.01.1950|M"), s("#1 Fan|01.01.1990|M")}, s("old/persons.rec"));
    start();
    inEditor([&](QWidget& editor) {
        dialogs_.queueFileName(programFolder() + s("/merge.rec"));
        click(editor, "MergeBtn");
        // Every file-dialog request is recorded, so its filter, suffix and proposed name can be
        // checked.
        const platform::FileDialogRequest merge = dialogs_.fileRequests().last();
        EXPECT_EQ(merge.filter, s("Pulsenta DB (*.rec)"));
        EXPECT_EQ(merge.defaultSuffix, s("rec"));
        EXPECT_TRUE(merge.fileName.isEmpty());
        EXPECT_EQ(rows(editor, "GroupSel"),
                  (QStringList{s("My profiles"), s("Celebrities"), s("Friends"), s("Band")}));
        // The lower-case carl matches Carl, so only Hal is added and Friends goes from five to
        // six.
        EXPECT_EQ(session().database().group(2).persons.size(), 6) << "Carl once, Hal added";
        EXPECT_EQ(focusedRow(editor, "GroupSel"), 0);

        dialogs_.queueFileName(programFolder() + s("/old/persons.rec"));
        click(editor, "ImportBtn");
        EXPECT_EQ(dialogs_.fileRequests().last().filter,
                  s("Old Name Database (persons.rec celebr.rec)"));
        // The name need not exist, so the user can pick a folder or type a file name.
        EXPECT_FALSE(dialogs_.fileRequests().last().mustExist);
        // Imported persons land in the current group, My profiles. The name that began with # gets
        // a leading space, so it cannot read as a group line, and the space sorts it first.
        EXPECT_EQ(rows(editor, "NameSel"), (QStringList{s(" #1 Fan"), s("Anna Berg"), s("Zed")}));

        dialogs_.queueFileName(programFolder() + s("/copy.rec"));
        click(editor, "SaveDBBtn");
        // Save DB proposes the current file, and once saved the title switches to the new name.
        EXPECT_EQ(dialogs_.fileRequests().last().fileName, dbPath());
        // No question before an existing file is replaced: the backup keeps it.
        EXPECT_FALSE(dialogs_.fileRequests().last().confirmOverwrite);
        EXPECT_EQ(editor.windowTitle(), s(" Names Database - copy.rec"));
        click(editor, "OKButton");
    });
    // OK makes the file last saved the session's database file.
    EXPECT_EQ(session().databaseFile(), programFolder() + s("/copy.rec"));
    EXPECT_EQ(fileLines(dbPath()), fiveFriends) << "the file opened on is untouched";
    // The first four lines are My profiles with Anna and the two imported persons, and the # name
    // is saved with its leading space.
    EXPECT_EQ(fileLines(programFolder() + s("/copy.rec")).mid(0, 4),
              (QStringList{s("#My profiles"), s(" #1 Fan|01.01.1990|M"),
                           s("Anna Berg|07.03.1970|F"), s("Zed|01.01.1950|M")}));
}

// A folder of the old program may hold only celebr.rec: the user reaches it by picking that file,
// the folder itself or a name typed there, and a folder with neither file says so.
TEST_F(NamesEditorTest, ImportOldTakesEitherFileOrTheirFolder) {
    // stars holds only an upper-case CELEBR.REC; empty holds nothing.
    QDir(programFolder()).mkpath(s("stars"));
    writeDatabase({s("Zed|01.01.1950|M")}, s("stars/CELEBR.REC"));
    QDir(programFolder()).mkpath(s("empty"));
    struct Case {
        const char* picked;
        int celebrities; // persons in the second group afterwards
        const char* message;
    };
    // Picking the file itself, its folder, or a persons.rec that does not exist there all import
    // Zed into Celebrities, taking it from 1 person to 2. The empty folder imports nothing and is
    // reported.
    const Case cases[] = {
        {"/stars/CELEBR.REC", 2, nullptr},
        {"/stars", 2, nullptr},
        {"/stars/persons.rec", 2, nullptr},
        {"/empty/persons.rec", 1, "There is no persons.rec or celebr.rec in "},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        messages_.clear();
        inEditor([&](QWidget& editor) {
            dialogs_.queueFileName(programFolder() + s(c.picked));
            click(editor, "ImportBtn");
            EXPECT_EQ(session().database().group(1).persons.size(), c.celebrities);
            if (c.message) {
                ASSERT_EQ(messages_.shown().size(), 1);
                EXPECT_TRUE(messages_.shown()[0].text.startsWith(s(c.message)))
                    << messages_.shown()[0].text.toStdString();
            } else {
                EXPECT_TRUE(messages_.shown().isEmpty());
            }
            // Cancel throws each import away, so every case starts from the same database.
            click(editor, "CancelBtn");
        });
    }
}

TEST_F(NamesEditorTest, OpensFromTheMenuEntryAndAltE) {
    start();
    bool opened = false;
    whenModal(s("EditDBForm"), [&](QWidget& editor) {
        opened = true;
        click(editor, "CancelBtn");
    });
    // Alt+E is sent to the main window's window handle, without going through the menu.
    QTest::keyClick(form().windowHandle(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(opened);
    opened = false;
    whenModal(s("EditDBForm"), [&](QWidget& editor) {
        opened = true;
        click(editor, "CancelBtn");
    });
    QMenu* menu = nullptr;
    // Finds the menu that holds the entry, so the check follows the entry's text rather than where
    // it sits.
    for (QMenu* m : form().findChildren<QMenu*>()) {
        for (QAction* a : m->actions()) {
            if (a->text() == s("Names Database (Alt+E)"))
                menu = m;
        }
    }
    ASSERT_TRUE(menu);
    for (QAction* a : menu->actions()) {
        if (a->text() == s("Names Database (Alt+E)"))
            a->trigger();
    }
    EXPECT_TRUE(opened);
}

// Unlike NamesEditorTest, no database or settings are prepared; each test writes its own.
class StartupPromptTest : public MainWindowTest {};

TEST_F(StartupPromptTest, TheSelectorChoosesThePersonAndCanTurnItselfOff) {
    writeDatabase(fiveFriends);
    // Only Person_Group is stored, and answerStartupPrompt_ false leaves the selector to the
    // handler below.
    setSetting(s("Person_Group"), 1);
    answerStartupPrompt_ = false;
    int shown = 0;
    whenModal(s("SelForm"), [&](QWidget& selector) {
        ++shown;
        screenshot(selector, "selector");
        EXPECT_EQ(selector.windowTitle(), s(" Select group and person"));
        // The selector has no close button.
        EXPECT_FALSE(selector.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(focusedRow(selector, "GroupSel"), 1);
        EXPECT_EQ(rows(selector, "NameSel"), QStringList{s("Ada Lovelace")});
        clickRow(selector, "GroupSel", 2);
        EXPECT_EQ(rows(selector, "NameSel").size(), 5);
        EXPECT_EQ(focusedRow(selector, "NameSel"), 0);
        // Choosing a group focuses its first person, and clicking row 3 then picks Finn.
        clickRow(selector, "NameSel", 3);
        // Checking ShowBox turns the start-prompt option off, as the unchecked command below
        // shows.
        in<QCheckBox>(selector, "ShowBox")->setChecked(true);
        click(selector, "OKButton");
    });
    app::MainWindow& w = start();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(session().groupIndex(), 2);
    EXPECT_EQ(session().personName(), s("Finn"));
    EXPECT_FALSE(w.command(app::Command::ShowStartupPrompt).isChecked());
    // Once per run: a later activation asks nothing.
    w.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(shown, 1);
    w.close();
    EXPECT_EQ(storedSetting(s("Main_ShowPrompt")).toInt(), 0);
}

// Long names are shown whole, without a sideways scroll, in every group; a name longer than the
// screen allows keeps the selector on the screen.
TEST_F(StartupPromptTest, TheListsShowWholeNamesWithinTheScreen) {
    const QString longName = s("Alexander Sergeyevich Pushkin of Tsarskoye Selo");
    const QString longGroup = s("Poets and playwrights of Russia");
    // 200 wide letters, a name longer than the screen can show.
    const QString huge(200, u'W');
    // The first round puts a long but fitting name in the long group; the second puts the huge one
    // there.
    for (const bool tooLong : {false, true}) {
        SCOPED_TRACE(tooLong);
        writeDatabase({s("#My profiles"), s("Ann|01.01.1990|F"), s("#") + longGroup,
                       (tooLong ? huge : longName) + s("|06.06.1799|M"), s("#Others"),
                       s("Abraham Lincoln|12.02.1809|M")});
        answerStartupPrompt_ = false;
        bool shown = false;
        whenModal(s("SelForm"), [&](QWidget& selector) {
            shown = true;
            screenshot(selector, tooLong ? "selector-too-long" : "selector-long-names");
            const auto* groups = in<QListView>(selector, "GroupSel");
            const auto* persons = in<QListView>(selector, "NameSel");
            for (const QListView* list : {groups, persons}) {
                EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
                // The right edge of each list has to lie inside the selector.
                EXPECT_LE(list->mapTo(&selector, QPoint(list->width(), 0)).x(), selector.width());
            }
            // The group list must be wide enough for the long group name, with 20 pixels to spare.
            const int textRoom = groups->viewport()->width() - 20;
            EXPECT_GE(textRoom, groups->fontMetrics().horizontalAdvance(longGroup));
            if (tooLong) {
                // When a name cannot fit, the selector's frame stays no wider than the screen's
                // available area.
                EXPECT_LE(selector.frameGeometry().width(),
                          selector.screen()->availableGeometry().width());
            } else {
                EXPECT_GE(persons->viewport()->width() - 20,
                          persons->fontMetrics().horizontalAdvance(longName));
            }
            click(selector, "OKButton");
        });
        start();
        EXPECT_TRUE(shown);
        // Destroys the window so that the next round starts with the rewritten database.
        form_.reset();
    }
}

TEST_F(StartupPromptTest, NotShownWhenTheOptionIsOff) {
    writeDatabase(fiveFriends);
    setSetting(s("Main_ShowDetails"), 0); // all main settings are read, or none
    setSetting(s("Main_ShowPrompt"), 0);
    setSetting(s("Person_Index"), 0);
    setSetting(s("Person_Group"), 0);
    answerStartupPrompt_ = false;
    bool shown = false;
    const QPointer<QTimer> watch = whenModal(s("SelForm"), [&](QWidget& selector) {
        shown = true;
        click(selector, "OKButton");
    });
    start();
    // Waits briefly so that a selector shown late would still be caught.
    QTest::qWait(20);
    // Deletes the watcher so that it cannot act in a later test.
    delete watch.data();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(form().command(app::Command::ShowStartupPrompt).isChecked());
}

TEST_F(NamesEditorTest, AReplacedDatabaseIsKeptAndTheUserToldOnce) {
    // A database of a single group is replaced at start, and the original is kept next to db.rec
    // under a .1.orig suffix.
    writeDatabase({s("#Only group"), s("Mine|01.01.1990|F")});
    start();
    const QString kept = dbPath() + s(".1.orig");
    EXPECT_EQ(messages_.texts(), QStringList{namesdb::replacedDatabaseMessage(dbPath(), kept)});
    inEditor([&](QWidget& editor) { click(editor, "OKButton"); });
    inEditor([&](QWidget& editor) { click(editor, "OKButton"); });
    // The kept file holds the original two lines, and two saves later there is still only the one
    // message.
    EXPECT_EQ(fileLines(kept), (QStringList{s("#Only group"), s("Mine|01.01.1990|F")}));
    EXPECT_EQ(messages_.texts().size(), 1);
}

// Esc closes the selector, the group chosen before it still counts, and the prompt option stays
// on.
TEST_F(StartupPromptTest, EscClosesTheSelectorAndItsChoiceCounts) {
    writeDatabase(fiveFriends);
    answerStartupPrompt_ = false;
    bool shown = false;
    whenModal(s("SelForm"), [&](QWidget& selector) {
        shown = true;
        clickRow(selector, "GroupSel", 0);
        EXPECT_TRUE(cyclora::testing::activateAndWait(selector));
        QTest::keyClick(selector.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(selector.isVisible());
    });
    app::MainWindow& w = start();
    EXPECT_TRUE(shown);
    EXPECT_EQ(session().groupIndex(), 0);
    EXPECT_EQ(session().personName(), s("Anna Berg"));
    EXPECT_TRUE(w.command(app::Command::ShowStartupPrompt).isChecked());
}

// Load DB of a file the reader refuses left its name current, and OK then replaced a FIFO (for
// ever blocked) or a huge file with the default database.
TEST_F(NamesEditorTest, ARefusedLoadLeavesTheDatabaseAndItsFileCurrent) {
    // A FIFO that a read would wait on, and a file one byte over maxReadBytes.
    const QString fifo = programFolder() + s("/fifo.rec");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = programFolder() + s("/huge.rec");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(platform::maxReadBytes + 1)); // sparse: no disk used
    }
    start();
    // For each refused file the editor keeps db.rec, its title and its groups, and a later OK
    // saves to db.rec.
    for (const QString& refused : {fifo, huge}) {
        SCOPED_TRACE(refused.toStdString());
        messages_.clear();
        inEditor([&](QWidget& editor) {
            dialogs_.queueFileName(refused);
            click(editor, "LoadDBBtn");
            EXPECT_EQ(editor.windowTitle(), s(" Names Database - db.rec"));
            EXPECT_EQ(rows(editor, "GroupSel"),
                      (QStringList{s("My profiles"), s("Celebrities"), s("Friends")}));
            click(editor, "OKButton");
        });
        ASSERT_EQ(messages_.texts().size(), 1);
        // The message names the refused path, then the reason, and ends by saying the file is
        // untouched.
        EXPECT_TRUE(messages_.texts()[0].startsWith(s("Could not load Names Database ") + refused +
                                                    s(": ")));
        EXPECT_TRUE(messages_.texts()[0].endsWith(s("The file is left as it is")));
        EXPECT_EQ(session().databaseFile(), dbPath());
        EXPECT_EQ(fileLines(dbPath()), fiveFriends);
    }
    // The huge file keeps its size, and neither refused file gets a backup.
    EXPECT_EQ(QFileInfo(huge).size(), platform::maxReadBytes + 1);
    EXPECT_FALSE(QFileInfo::exists(programFolder() + s("/huge.bak")));
    EXPECT_FALSE(QFileInfo::exists(programFolder() + s("/fifo.bak")));
}

TEST_F(NamesEditorTest, AFailedSaveSaysWhy) {
    start();
    const QString nowhere = programFolder() + s("/no such folder/db.rec");
    inEditor([&](QWidget& editor) {
        // The target folder does not exist, so the save fails and the title keeps db.rec.
        dialogs_.queueFileName(nowhere);
        click(editor, "SaveDBBtn");
        EXPECT_EQ(editor.windowTitle(), s(" Names Database - db.rec"));
    });
    ASSERT_EQ(messages_.texts().size(), 1);
    // The message quotes the target path, the folder that could not be written to and the system's
    // error text.
    EXPECT_EQ(messages_.texts()[0],
              s("Could not save Names Database ") + nowhere +
                  s("\nCannot create a file in ") + programFolder() +
                  s("/no such folder: No such file or directory"));
}
