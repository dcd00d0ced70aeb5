#pragma once
// The ten rhythms and the values of one day. Every window that shows or searches values asks
// computeDayRecord; none has a formula of its own.
#include "engine/date.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cyclora::engine {

enum Rhythm : int {
    Physical = 0,
    Emotional,
    Intellectual,
    Intuitive,
    Wisdom,
    Mastery,
    Passion,
    Aesthetic,
    Awareness,
    Spiritual,
};
inline constexpr int rhythmCount = 10;
inline constexpr int primaryCount = 4;

// The three families of rhythms; each has a chart page, a day info view and a frame of the chart
// settings window.
enum class RhythmFamily {
    Primary = 0,
    Secondary = 1,
    IChing = 2
};
inline constexpr int rhythmFamilyCount = 3;

struct RhythmInfo {
    std::string_view name;
    RhythmFamily family;
    int period;                       // 0 for the secondary rhythms
    std::array<Rhythm, 2> formedFrom; // the two primary rhythms of a secondary one
    std::uint32_t defaultColour;      // 0xRRGGBB
};

inline constexpr std::array<RhythmInfo, rhythmCount> rhythmTable{{
    {"Physical", RhythmFamily::Primary, 23, {Physical, Physical}, 0xFF0000},
    {"Emotional", RhythmFamily::Primary, 28, {Emotional, Emotional}, 0x008000},
    {"Intellectual", RhythmFamily::Primary, 33, {Intellectual, Intellectual}, 0x0000FF},
    {"Intuitive", RhythmFamily::Primary, 38, {Intuitive, Intuitive}, 0xFF00FF},
    {"Wisdom", RhythmFamily::Secondary, 0, {Emotional, Intellectual}, 0x000080},
    {"Mastery", RhythmFamily::Secondary, 0, {Intellectual, Physical}, 0x800000},
    {"Passion", RhythmFamily::Secondary, 0, {Physical, Emotional}, 0x008000},
    {"Aesthetic", RhythmFamily::IChing, 43, {Aesthetic, Aesthetic}, 0x800080},
    {"Awareness", RhythmFamily::IChing, 48, {Awareness, Awareness}, 0x808000},
    {"Spiritual", RhythmFamily::IChing, 53, {Spiritual, Spiritual}, 0x008080},
}};

inline constexpr std::string_view rhythmName(Rhythm rhythm) { return rhythmTable[rhythm].name; }

inline constexpr std::array<Rhythm, 4> primaryRhythms{Physical, Emotional, Intellectual, Intuitive};
inline constexpr std::array<Rhythm, 3> secondaryRhythms{Wisdom, Mastery, Passion};
inline constexpr std::array<Rhythm, 3> iChingRhythms{Aesthetic, Awareness, Spiritual};

// 2 pi exactly as the daily computation uses it.
inline constexpr double twoPi = 6.283185307179586;

struct DayRecord {
    int physical = 0;
    int emotional = 0;
    int intellectual = 0;
    int intuitive = 0;
    int overall = 0;
    bool physicalCritical = false;
    bool emotionalCritical = false;
    bool intellectualCritical = false;
    bool intuitiveCritical = false;
    int criticalCount = 0;
    int aesthetic = 0;
    int awareness = 0;
    int spiritual = 0;

    // Percent of a primary or I-Ching rhythm; the secondary ones are not held here.
    int percent(Rhythm rhythm) const;
    bool critical(Rhythm rhythm) const; // false for all but the primary rhythms

    friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

// Whole part of examined minus whole part of birth; the birth date is day 0.
std::int32_t daysLived(Date birth, Date examined);

int roundHalfUp(double x);
// The overall percent from the sum of the Physical, Emotional and Intellectual day means; every
// path that computes it goes through here, so they agree to the last bit.
inline int overallPercent(double meanSum) {
    return roundHalfUp(((meanSum * (1.0 / 3)) + 1) * 0.5 * 100);
}

// One rhythm's wave on a day: the start-of-day and start-of-next-day values and what follows.
struct RhythmDay {
    double start;
    double next;
    int percent;
    bool critical;
};
RhythmDay rhythmDay(std::int32_t daysLived, int period);

// Fills the record; the three I-Ching fields only when withIChing, else they stay as they were.
void computeDayRecord(Date birth, Date examined, bool withIChing, DayRecord& record);
DayRecord computeDayRecord(Date birth, Date examined, bool withIChing = false);

// (days lived rem period) + 1, keeping the sign of the day count: 0 or less before birth.
int dayOfCycle(std::int32_t daysLived, int period);

enum class Tide {
    Rising,
    Falling
};
Tide tideOf(int dayOfCycle, int period);

enum class Weather {
    Sun,
    SunCloud,
    Clouds,
    Rain
};
Weather weatherOf(int percent);

struct SecondaryPercents {
    int wisdom;
    int mastery;
    int passion;
};
SecondaryPercents secondaryPercents(const DayRecord& record);
int iChingOverall(const DayRecord& record);

constexpr bool positive(int percent) { return percent >= 50; }
constexpr bool negative(int percent) { return percent < 50; }
constexpr bool maximum(int percent) { return percent >= 90; }
constexpr bool minimum(int percent) { return percent < 10; }

std::string_view tideName(Tide tide);
std::string_view weatherName(Weather weather);

} // namespace cyclora::engine
