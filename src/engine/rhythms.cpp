/*
 * Turns the days lived between a birth date and an examined date into biorhythm values. For each
 * rhythm, rhythmDay samples a sine over the rhythm's period at today and tomorrow. The mean of the
 * two samples gives a percent, and a sign change between them marks a critical day.
 * computeDayRecord fills a DayRecord for the four primary rhythms, builds the overall value from
 * three of them, and can add the three I Ching rhythms. The small helpers derive cycle day, tide,
 * weather, secondary averages and display names from these values.
 */
#include "engine/rhythms.h"

#include <cmath>

namespace cyclora::engine {

// Returns 0 for any rhythm that has no stored field.
int DayRecord::percent(Rhythm rhythm) const {
    switch (rhythm) {
    case Physical: return physical;
    case Emotional: return emotional;
    case Intellectual: return intellectual;
    case Intuitive: return intuitive;
    case Aesthetic: return aesthetic;
    case Awareness: return awareness;
    case Spiritual: return spiritual;
    default: return 0;
    }
}

// Only the four primary rhythms carry a critical flag; any other rhythm reports false.
bool DayRecord::critical(Rhythm rhythm) const {
    switch (rhythm) {
    case Physical: return physicalCritical;
    case Emotional: return emotionalCritical;
    case Intellectual: return intellectualCritical;
    case Intuitive: return intuitiveCritical;
    default: return false;
    }
}

std::int32_t daysLived(Date birth, Date examined) {
    return static_cast<std::int32_t>(wholeDays(examined) - wholeDays(birth));
}

// Truncates toward zero, then adds 1 when the fraction is at least 0.5. 62.5 becomes 63. For a
// negative x the fraction is never positive, so -2.7 becomes -2.
int roundHalfUp(double x) {
    const double t = std::trunc(x);
    return static_cast<int>(x - t >= 0.5 ? t + 1 : t);
}

RhythmDay rhythmDay(std::int32_t d, int period) {
    // With d = -3 and period 23, r is -3, so the sine is taken at a negative angle rather than at
    // day 20.
    const int r = d % period; // keeps the sign of d
    const double perPeriod = 1.0 / period;
    RhythmDay day{};
    day.start = std::sin(r * twoPi * perPeriod);
    day.next = std::sin((r + 1) * twoPi * perPeriod);
    const double mean = (day.start + day.next) / 2;
    // Maps a mean in [-1, 1] onto 0..100. For a period of 28 and r = 0: start is 0, next is about
    // 0.2225, the mean is about 0.111, and 55.56 rounds to 56.
    day.percent = roundHalfUp(((mean + 1) * 0.5) * 100);
    // True when the sign changes from today's sample to tomorrow's, or when a zero start is
    // followed by a nonzero next. This includes r = 0 on a rising curve.
    day.critical = (day.start >= 0 && day.next < 0) || (day.start <= 0 && day.next > 0);
    return day;
}

void computeDayRecord(Date birth, Date examined, bool withIChing, DayRecord& record) {
    const std::int32_t d = daysLived(birth, examined);
    // Clears the flags because this overload writes into a caller-owned record that may hold an
    // earlier day.
    record.physicalCritical = record.emotionalCritical = false;
    record.intellectualCritical = record.intuitiveCritical = false;
    record.criticalCount = 0;
    double sum = 0;
    // Indexing by rhythm requires Physical to Intuitive to be the enumerators 0 to 3.
    int* const percents[] = {&record.physical, &record.emotional, &record.intellectual,
                             &record.intuitive};
    bool* const flags[] = {&record.physicalCritical, &record.emotionalCritical,
                           &record.intellectualCritical, &record.intuitiveCritical};
    for (Rhythm rhythm : primaryRhythms) {
        const RhythmDay day = rhythmDay(d, rhythmTable[rhythm].period);
        *percents[rhythm] = day.percent;
        if (day.critical) {
            *flags[rhythm] = true;
            ++record.criticalCount;
        }
        // Intuitive is left out, so sum adds three means and stays within [-3, 3].
        if (rhythm != Intuitive)
            sum += (day.start + day.next) / 2;
    }
    record.overall = overallPercent(sum);
    // When this is false, aesthetic, awareness and spiritual are not written and keep whatever the
    // record held before.
    if (withIChing) {
        record.aesthetic = rhythmDay(d, rhythmTable[Aesthetic].period).percent;
        record.awareness = rhythmDay(d, rhythmTable[Awareness].period).percent;
        record.spiritual = rhythmDay(d, rhythmTable[Spiritual].period).percent;
    }
}

DayRecord computeDayRecord(Date birth, Date examined, bool withIChing) {
    DayRecord record;
    computeDayRecord(birth, examined, withIChing, record);
    return record;
}

// Gives a 1-based cycle day: d = 30 with period 28 gives 3. A negative d gives zero or less.
int dayOfCycle(std::int32_t d, int period) { return d % period + 1; }

// For period 23 the bounds are 6 and 17, so days 1 to 6 and 18 to 23 are Rising and days 7 to 17
// are Falling.
Tide tideOf(int k, int period) {
    if (k <= roundHalfUp(period * 0.25) || k > roundHalfUp(period * 0.75))
        return Tide::Rising;
    return Tide::Falling;
}

// Bands are 75 and up, 50 to 74, 25 to 49 and below 25, in that order.
Weather weatherOf(int p) {
    if (p >= 75)
        return Weather::Sun;
    if (p >= 50)
        return Weather::SunCloud;
    if (p < 25)
        return Weather::Rain;
    return Weather::Clouds;
}

// Each value averages two primaries and leaves out one: emotional 55 with intellectual 60 gives
// 57.5, which rounds to 58.
SecondaryPercents secondaryPercents(const DayRecord& r) {
    return {roundHalfUp((r.emotional + r.intellectual) / 2.0),
            roundHalfUp((r.physical + r.intellectual) / 2.0),
            roundHalfUp((r.physical + r.emotional) / 2.0)};
}

int iChingOverall(const DayRecord& r) {
    return roundHalfUp((r.aesthetic + r.awareness + r.spiritual) / 3.0);
}

std::string_view tideName(Tide tide) { return tide == Tide::Rising ? "Rising" : "Falling"; }

std::string_view weatherName(Weather weather) {
    switch (weather) {
    case Weather::Sun: return "Sun";
    case Weather::SunCloud: return "SunCloud";
    case Weather::Clouds: return "Clouds";
    case Weather::Rain: return "Rain";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

} // namespace cyclora::engine
