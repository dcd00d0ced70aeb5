#include "session/session.h"

#include "engine/date_text.h"
#include "platform/clock.h"
#include "platform/qt_dates.h"

#include <algorithm>

namespace cyclora::session {

namespace {
const QDate firstDate(100, 1, 1);
const QDate lastDate(9999, 12, 31);
} // namespace

Session::Session(AppContext& context, QObject* parent)
    : QObject(parent), context_(context), calculationDate_(context.clock.today()) {}

void Session::databaseEdited() { Q_EMIT databaseChanged(); }

void Session::setChartAttributes(const appearance::ChartAttributes& attributes) {
    if (attributes == attributes_)
        return;
    attributes_ = attributes;
    Q_EMIT attributesChanged();
}

engine::Date Session::calculationSerial() const { return platform::toSerial(calculationDate_); }

void Session::setCalculationDate(const QDate& date) {
    const QDate bounded = date.isValid() ? std::clamp(date, firstDate, lastDate) : calculationDate_;
    if (bounded == calculationDate_)
        return;
    calculationDate_ = bounded;
    Q_EMIT dateChanged();
}

QString Session::personName() const {
    if (group_ < 0 || group_ >= database_.groupCount() || person_ < 0)
        return {};
    return namesdb::parsePersonRecord(database_.group(group_).persons.value(person_)).name;
}

void Session::selectPerson(int group, int person) {
    const auto& groups = database_.groups();
    if (group < 0 || group >= groups.size())
        group = groups.isEmpty() ? -1 : 0;
    const qsizetype count = group >= 0 ? groups[group].persons.size() : 0;
    if (person < 0 || person >= count)
        person = count > 0 ? 0 : -1;
    group_ = group;
    person_ = person;
    if (person_ >= 0) {
        const QString dateText =
            namesdb::parsePersonRecord(groups[group_].persons.at(person_)).date;
        try {
            birthDate_ = engine::parseDateNumeric(dateText.toStdString());
            birthDateText_ = dateText;
        } catch (const engine::DateConversionError& error) {
            // A hand-edited file may hold any text here: the previous birth date stays in use.
            Q_EMIT birthDateRefused(QString::fromStdString(error.what()));
        }
    }
    Q_EMIT personChanged();
}

void Session::setPage(engine::RhythmFamily page) {
    if (page == page_)
        return;
    page_ = page;
    Q_EMIT pageChanged();
}

} // namespace cyclora::session
