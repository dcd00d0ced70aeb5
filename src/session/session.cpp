/*
 * Setters for the chart attributes, date, page and scheme store the new value, then signal, and
 * return silently when nothing changes. selectPerson, by contrast, always emits personChanged,
 * even for the same indexes, and may emit birthDateRefused before it. databaseEdited only relays
 * the signal, since the database is changed in place by its callers.
 */
#include "session/session.h"

#include "platform/clock.h"
#include "platform/qt_dates.h"

#include <algorithm>

namespace cyclora::session {

namespace {
// Bounds for std::clamp, which compares QDates by their day order.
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
    // An invalid QDate keeps the current date and sends no signal; 15 Mar 50 becomes 1 Jan 100,
    // and 1 Jan 12000 becomes 31 Dec 9999.
    const QDate bounded = date.isValid() ? std::clamp(date, firstDate, lastDate) : calculationDate_;
    if (bounded == calculationDate_)
        return;
    calculationDate_ = bounded;
    Q_EMIT dateChanged();
}

QString Session::personName() const {
    // Each index is checked, so nothing selected or a database that shrank gives an empty name.
    if (group_ < 0 || group_ >= database_.groupCount() || person_ < 0 ||
        person_ >= database_.group(group_).persons.size())
        return {};
    return database_.group(group_).persons.at(person_).name().toString();
}

void Session::selectPerson(int group, int person) {
    const auto& groups = database_.groups();
    // The person falls back to 0 in the corrected group: with 3 groups, selectPerson(5, 2) picks
    // group 0, person 0, or person -1 when group 0 is empty.
    if (group < 0 || group >= groups.size())
        group = groups.isEmpty() ? -1 : 0;
    const qsizetype count = group >= 0 ? groups[group].persons.size() : 0;
    if (person < 0 || person >= count)
        person = count > 0 ? 0 : -1;
    group_ = group;
    person_ = person;
    // With no person selected, the birth date stays as it was and no refusal is sent.
    if (person_ >= 0) {
        const namesdb::Person& chosen = groups[group_].persons.at(person_);
        if (const std::optional<engine::Date> birth = chosen.birthDate()) {
            birthDate_ = *birth;
            birthDateText_ = chosen.dateText().toString();
        } else {
            // A hand-edited file may hold any text here: the previous birth date stays in use.
            Q_EMIT birthDateRefused(chosen.birthDateProblem());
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

void Session::setColourScheme(appearance::ColourScheme scheme) {
    if (scheme == scheme_)
        return;
    scheme_ = scheme;
    Q_EMIT colourSchemeChanged();
}

} // namespace cyclora::session
