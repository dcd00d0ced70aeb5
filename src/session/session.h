#pragma once
// The state every window shares: the names database and its file, the chart attributes, the
// calculation date, the selected group and person (with the birth date in use), the rhythm
// family shown and the colour scheme. Windows read it here and subscribe to its signals; none keeps a copy and none
// tells another to redraw. Each signal is sent once per change, after the state has changed.
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"
#include "engine/date.h"
#include "engine/rhythms.h"
#include "namesdb/names_database.h"
#include "session/app_context.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace cyclora::session {

class Session final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Session)
public:
    explicit Session(AppContext& context, QObject* parent = nullptr);

    AppContext& context() const { return context_; }

    // The live names database. Code that changes it in place calls databaseEdited() afterwards.
    namesdb::NamesDatabase& database() { return database_; }
    const namesdb::NamesDatabase& database() const { return database_; }
    const QString& databaseFile() const { return databaseFile_; }
    void setDatabaseFile(const QString& fileName) { databaseFile_ = fileName; }
    void databaseEdited();

    const appearance::ChartAttributes& chartAttributes() const { return attributes_; }
    void setChartAttributes(const appearance::ChartAttributes& attributes);

    // Within 1 Jan 100 .. 31 Dec 9999; a date outside is moved to the nearer end.
    QDate calculationDate() const { return calculationDate_; }
    engine::Date calculationSerial() const;
    void setCalculationDate(const QDate& date);

    int groupIndex() const { return group_; }
    int personIndex() const { return person_; } // -1 when the group has no persons
    QString personName() const;
    // The birth date in use: that of the last selected person whose date could be read.
    engine::Date birthDate() const { return birthDate_; }
    // The same as stored, dd.mm.yyyy; empty before a person was shown.
    const QString& birthDateText() const { return birthDateText_; }
    // Shows the person at these indexes; an index out of range means the first. A person whose
    // birth date cannot be read is selected, but the previous birth date stays in use and
    // birthDateRefused says why.
    void selectPerson(int group, int person);

    engine::RhythmFamily page() const { return page_; }
    void setPage(engine::RhythmFamily page);

    // Light or dark, as the windows are drawn now (the user's choice or the desktop's).
    appearance::ColourScheme colourScheme() const { return scheme_; }
    void setColourScheme(appearance::ColourScheme scheme);

Q_SIGNALS:
    void databaseChanged();
    void attributesChanged();
    void dateChanged();
    void personChanged();
    void pageChanged();
    void colourSchemeChanged();
    void birthDateRefused(const QString& reason);

private:
    AppContext& context_;
    namesdb::NamesDatabase database_;
    QString databaseFile_;
    appearance::ChartAttributes attributes_ = appearance::defaultAttributes();
    QDate calculationDate_;
    int group_ = -1;
    int person_ = -1;
    engine::Date birthDate_ = 0;
    QString birthDateText_;
    engine::RhythmFamily page_ = engine::RhythmFamily::Primary;
    appearance::ColourScheme scheme_ = appearance::ColourScheme::Light;
};

} // namespace cyclora::session
