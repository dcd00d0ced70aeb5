/*
 * Tests the names database's editing operations: adding, renaming and deleting groups by index,
 * and putting, deleting, copying and moving persons inside PersonSets. It also covers restoring a
 * snapshot, merging groups, checking names against the line format, and importing old .rec files
 * from a folder. Each operation is checked both by what it returns (a new index, a focus position
 * or a success flag) and by the records it leaves behind. Records are "name|date|sex" lines, and
 * group and person names are compared with letter case ignored throughout.
 */
#include "namesdb/database_editing.h"
#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb/old_database_import.h"
#include "namesdb_fixture.h"

#include <QFile>

#include <sys/stat.h>

using namespace cyclora::namesdb;

namespace {

// Shorthand for building a PersonSet from record lines.
PersonSet set(const QStringList& records) { return PersonSet::fromRecords(records); }

// Already in name order, so five[i] is the person at index i and expected lists can be written as
// picks from it.
const QStringList five{s("A|01.01.1990|M"), s("B|01.01.1990|M"), s("C|01.01.1990|F"),
                       s("D|01.01.1990|M"), s("E|01.01.1990|F")};

// Groups 0 and 1 are the fixed ones that rename and delete refuse. The import tests expect
// persons.rec to land in group 0 and celebr.rec in group 1.
NamesDatabase threeGroups() {
    NamesDatabase db;
    db.appendGroup(s("My profiles"), set({s("Me|01.01.1990|F")}));
    db.appendGroup(s("Celebrities"), set({s("Star|01.01.1950|M")}));
    db.appendGroup(s("Friends"), set(five));
    return db;
}

} // namespace

TEST(DatabaseEditingTest, GroupsAddedOnlyUnderANewName) {
    NamesDatabase db = threeGroups();
    // addGroup returns the new group's index, here 3 after three groups. It returns -1 for a name
    // already taken, and the count stays at 4.
    EXPECT_EQ(addGroup(db, s("Work"), s("New person|07.03.2005|M")), 3);
    EXPECT_EQ(db.group(3).persons.records(), QStringList{s("New person|07.03.2005|M")});
    for (const char* taken : {"work", "FRIENDS", "my profiles"})
        EXPECT_EQ(addGroup(db, s(taken), s("x|1")), -1) << taken;
    EXPECT_EQ(db.groupCount(), 4);
}

TEST(DatabaseEditingTest, RenamingRefusesFixedGroupsAndTakenNames) {
    struct Case {
        const char* name;
        qsizetype index;
        const char* newName;
        bool renamed;
    } const cases[] = {
        {"a free name", 2, "Family", true},
        {"the first group", 0, "Mine", false},
        {"the second group", 1, "Stars", false},
        {"only the letter case of its own name", 2, "FRIENDS", false},
        {"another group's name in other case", 2, "celebrities", false},
        {"out of range", 3, "Family", false},
    };
    // Each case starts from a fresh database, and a refusal must leave the whole database equal to
    // before, not just the group's name.
    for (const Case& c : cases) {
        NamesDatabase db = threeGroups();
        const NamesDatabase before = db;
        EXPECT_EQ(renameGroup(db, c.index, s(c.newName)), c.renamed) << c.name;
        if (c.renamed)
            EXPECT_EQ(db.group(c.index).name, s(c.newName)) << c.name;
        else
            EXPECT_EQ(db, before) << c.name;
    }
}

TEST(DatabaseEditingTest, DeletingAGroupSparesTheFixedOnes) {
    NamesDatabase db = threeGroups();
    // Indexes 0 and 1 are the fixed groups and 3 is past the end, so only 2 can go.
    EXPECT_FALSE(deleteGroup(db, 0));
    EXPECT_FALSE(deleteGroup(db, 1));
    EXPECT_FALSE(deleteGroup(db, 3));
    EXPECT_TRUE(deleteGroup(db, 2));
    EXPECT_EQ(db.groupCount(), 2);
}

TEST(DatabaseEditingTest, PutPersonEditsInPlaceAndMergesIntoEqualRecords) {
    PersonSet persons = set(five);
    // Unchanged: one identical record at the same place.
    EXPECT_EQ(putPerson(persons, 2, s("C|01.01.1990|F")), 2);
    EXPECT_EQ(persons.records(), five);
    // Equal to another person when case is ignored: the other stays, the edited one is gone.
    EXPECT_EQ(putPerson(persons, 2, s("d|01.01.1990|m")), 2);
    EXPECT_EQ(persons.records(), (QStringList{five[0], five[1], five[3], five[4]}));
    // Renamed: placed in name order.
    EXPECT_EQ(putPerson(persons, 0, s("Zed|01.01.1990|M")), 3);
    // Added.
    EXPECT_EQ(putPerson(persons, -1, s("Aaron|02.02.1992|M")), 0);
    EXPECT_EQ(putPerson(persons, -1, s("AARON|02.02.1992|M")), 0);
    EXPECT_EQ(persons.size(), 5);
}

// The returned focus keeps its position, clamped to the new last index: focus 4 with three left
// gives 2. Repeated and out-of-range indexes are ignored, and deleting everything leaves only the
// placeholder with focus 0.
TEST(DatabaseEditingTest, DeletingPersonsByPosition) {
    const QString placeholder = s("New person|07.03.2005|M");
    struct Case {
        const char* name;
        QList<qsizetype> selected;
        qsizetype focused;
        QStringList left;
        qsizetype focus;
    } const cases[] = {
        {"second and fourth, focus stays", {1, 3}, 1, {five[0], five[2], five[4]}, 1},
        {"selection in any order", {3, 1}, 2, {five[0], five[2], five[4]}, 2},
        {"focus beyond the new last", {1, 3}, 4, {five[0], five[2], five[4]}, 2},
        {"the last ones", {3, 4}, 4, {five[0], five[1], five[2]}, 2},
        {"the first", {0}, 0, {five[1], five[2], five[3], five[4]}, 0},
        {"repeats and strays ignored", {2, 2, -1, 9}, 2, {five[0], five[1], five[3], five[4]}, 2},
        {"all: the placeholder", {0, 1, 2, 3, 4}, 3, {placeholder}, 0},
    };
    for (const Case& c : cases) {
        PersonSet persons = set(five);
        EXPECT_EQ(deletePersons(persons, c.selected, c.focused, placeholder), c.focus) << c.name;
        EXPECT_EQ(persons.records(), c.left) << c.name;
    }
}

TEST(DatabaseEditingTest, MovingAndCopyingPersons) {
    const QString placeholder = s("New person|07.03.2005|M");
    PersonSet source = set(five);
    PersonSet target = set({s("b|01.01.1990|m"), s("Zoe|01.01.1990|F")});
    // B equals "b|01.01.1990|m" when case is ignored, so only C is added and the target keeps its
    // own spelling.
    copyPersons(source, {1, 2}, target);
    EXPECT_EQ(source.records(), five) << "copying leaves the source";
    EXPECT_EQ(target.records(), (QStringList{s("b|01.01.1990|m"), five[2], s("Zoe|01.01.1990|F")}));

    // A and E move out and the focus of 4 is clamped to 2 over B,C,D. In the target, A sorts
    // before "b" and E sorts before Zoe.
    EXPECT_EQ(movePersons(source, {0, 4}, 4, target, placeholder), 2);
    EXPECT_EQ(source.records(), (QStringList{five[1], five[2], five[3]}));
    EXPECT_EQ(target.records(),
              (QStringList{five[0], s("b|01.01.1990|m"), five[2], five[4], s("Zoe|01.01.1990|F")}));

    // Moving all three leaves the placeholder. B and C merge with equal records already in the
    // target and only D is new, so the target grows from 5 to 6.
    EXPECT_EQ(movePersons(source, {0, 1, 2}, 0, target, placeholder), 0);
    EXPECT_EQ(source.records(), QStringList{placeholder});
    EXPECT_EQ(target.size(), 6);

    PersonSet same = set(five);
    EXPECT_EQ(movePersons(same, {0}, 0, same, placeholder), 0);
    EXPECT_EQ(same.records(), five) << "a move into the group itself does nothing";
}

// The snapshot holds a copy of the groups and the path, and restore writes both back over whatever
// changed after it was taken.
TEST(DatabaseEditingTest, SnapshotPutsBackGroupsOrderAndPath) {
    NamesDatabase db = threeGroups();
    QString path = s("/a/db.rec");
    const DatabaseSnapshot snapshot{db, path};
    deleteGroup(db, 2);
    addGroup(db, s("Later"), s("x|1"));
    putPerson(db.group(0).persons, -1, s("Aaa|01.01.2000|M"));
    path = s("/b/other.rec");
    snapshot.restore(db, path);
    EXPECT_EQ(db, threeGroups());
    EXPECT_EQ(path, s("/a/db.rec"));
    // Records added afterwards are again placed in name order.
    putPerson(db.group(2).persons, -1, s("Bb|01.01.1990|M"));
    // "Bb" sorts between B and C in the restored Friends group, landing at index 2.
    EXPECT_EQ(db.group(2).persons.records().at(2), s("Bb|01.01.1990|M"));
}

// FRIENDS joins group 2, the first name match, not "friends" at 3. Its "a" record equals A, so A
// stays as stored and only New is added, giving 6. "Other" and "other" form one new group named by
// the first.
TEST(DatabaseEditingTest, MergeJoinsGroupsByNameCaseIgnoredFirstMatchWins) {
    NamesDatabase db = threeGroups();
    db.appendGroup(s("friends"), set({s("Second|1")}));
    QList<Group> incoming;
    incoming.append(Group{s("FRIENDS"), set({s("a|01.01.1990|m"), s("New|01.01.2000|F")})});
    incoming.append(Group{s("Other"), set({s("O|1")})});
    incoming.append(Group{s("other"), set({s("P|1")})});
    db.merge(incoming);
    ASSERT_EQ(db.groupCount(), 5);
    EXPECT_EQ(db.group(2).persons.size(), 6);
    EXPECT_TRUE(db.group(2).persons.records().contains(s("A|01.01.1990|M"))) << "present one kept";
    EXPECT_EQ(db.group(3).persons.records(), QStringList{s("Second|1")});
    EXPECT_EQ(db.group(4).name, s("Other"));
    EXPECT_EQ(db.group(4).persons.records(), (QStringList{s("O|1"), s("P|1")}));
}

// Person names are refused when they start with # or ;, or contain |, a line break or a control
// character, or run past 241 characters. Group names are refused only for line breaks, control
// characters or 254 or more characters. A leading blank makes "#" acceptable.
TEST(PersonNameTest, NamesTheFileCannotHoldAreRefused) {
    struct Case {
        QString name;
        NameProblem person;
        NameProblem group;
    } const cases[] = {
        {s("Anna Berg"), NameProblem::None, NameProblem::None},
        {s(""), NameProblem::None, NameProblem::None}, // "|01.01.1990|M" reads back as itself
        {s("#1 Fan"), NameProblem::LineMarker, NameProblem::None},
        {s(";Semi"), NameProblem::LineMarker, NameProblem::None},
        {s("Ann|Lee"), NameProblem::Separator, NameProblem::None},
        {s(" #spaced"), NameProblem::None, NameProblem::None},
        {s("Two\nlines"), NameProblem::LineBreak, NameProblem::LineBreak},
        {s("End\x1a"), NameProblem::ControlCharacter, NameProblem::ControlCharacter},
        {QString(241, QLatin1Char('x')), NameProblem::None, NameProblem::None},
        {QString(242, QLatin1Char('x')), NameProblem::TooLong, NameProblem::None},
        {QString(253, QLatin1Char('x')), NameProblem::TooLong, NameProblem::None},
        {QString(254, QLatin1Char('x')), NameProblem::TooLong, NameProblem::TooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(personNameProblem(c.name), c.person) << c.name.toStdString();
        EXPECT_EQ(groupNameProblem(c.name), c.group) << c.name.toStdString();
        // Every problem other than None comes with a message.
        EXPECT_EQ(nameProblemText(c.person).isEmpty(), c.person == NameProblem::None);
    }
    // The longest accepted name still makes a line the format holds.
    EXPECT_EQ(QString(241, QLatin1Char('x')).size() + s("|01.01.1990|M").size(), maxLineLength);
}

// NamesDbTest supplies the folder dir_ and the helpers writeLines and path.
class OldImportTest : public NamesDbTest {};

TEST_F(OldImportTest, ImportsOnlyTheFilesFoundSkippingPresentPersons) {
    NamesDatabase db = threeGroups();
    writeLines("celebr.rec",
               {s("STAR|01.01.1950|m"), s("Nova|02.02.1960|F"), s("nova|02.02.1960|f"), s("")});
    // Only celebr.rec exists, so one file is read. STAR matches Star and is skipped, nova merges
    // with Nova, the empty line is dropped and group 0 is left untouched.
    const OldImportResult result = importOldDatabase(db, dir_.path());
    EXPECT_EQ(result.filesRead, 1);
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(db.group(0).persons.records(), QStringList{s("Me|01.01.1990|F")});
    EXPECT_EQ(db.group(1).persons.records(),
              (QStringList{s("Nova|02.02.1960|F"), s("Star|01.01.1950|M")}));
}

// The old program's files were often named in capitals; they were listed and then not read.
TEST_F(OldImportTest, FindsTheFilesWhateverTheirLetterCase) {
    NamesDatabase db = threeGroups();
    writeLines("PERSONS.REC", {s("Ann|01.01.1950|F")});
    writeLines("Celebr.Rec", {s("Star|01.01.1950|M")});
    // Both files are found despite capital letters in their names: PERSONS.REC goes into group 0
    // and Celebr.Rec into group 1.
    const OldImportResult result = importOldDatabase(db, dir_.path());
    EXPECT_EQ(result.filesRead, 2);
    EXPECT_EQ(db.group(0).persons.records(),
              (QStringList{s("Ann|01.01.1950|F"), s("Me|01.01.1990|F")}));
    EXPECT_EQ(db.group(1).persons.records(), QStringList{s("Star|01.01.1950|M")});
}

// persons.rec as a FIFO hung the window for good, waiting for a writer that never came.
TEST_F(OldImportTest, AFifoIsRefusedAndNothingHangs) {
    NamesDatabase db = threeGroups();
    const NamesDatabase before = db;
    // A FIFO stands where persons.rec should be. The import must refuse it instead of blocking on
    // it, report an error starting with its path, read no file and leave the database as it was.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("persons.rec")).constData(), 0600), 0);
    const OldImportResult result = importOldDatabase(db, dir_.path());
    EXPECT_EQ(result.filesRead, 0);
    EXPECT_TRUE(result.error.startsWith(path("persons.rec"))) << result.error.toStdString();
    EXPECT_EQ(db, before);
}

TEST_F(OldImportTest, LinesTheDatabaseCannotHoldAreMadeStorable) {
    NamesDatabase db = threeGroups();
    writeLines("persons.rec",
               {s("#1 Fan|01.01.1990|M"), s(";Semi|01.01.1990|F"), s(""), s("Ok|1")});
    // Names starting with # or ; get a leading blank, which makes them acceptable names, and the
    // empty line is dropped.
    importOldDatabase(db, dir_.path());
    const QStringList expected{s(" ;Semi|01.01.1990|F"), s(" #1 Fan|01.01.1990|M"),
                               s("Me|01.01.1990|F"), s("Ok|1")};
    EXPECT_EQ(db.group(0).persons.records(), expected);
    // A round trip through formatDatabase and parseDatabaseText must give back the same database.
    const NamesDatabase reread(parseDatabaseText(formatDatabase(db)));
    EXPECT_EQ(reread, db) << "everything imported survives writing and reading back";
}
