#pragma once
// Day records for a search without a sine per day: each primary rhythm's values repeat with its
// period, so they are worked out once for every remainder a day count can leave (negative ones
// included) and then looked up. The result equals computeDayRecord without the I-Ching rhythms,
// bit for bit: the overall percent comes from the same unrounded means, summed in the same order.
#include "engine/date.h"
#include "engine/rhythms.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cyclora::forecast {

class DayRecordCycles {
public:
    using Remainders = std::array<int, engine::primaryCount>; // day count rem period, signed

    DayRecordCycles();
    // The tables are the same for every search: built once, on first use.
    static const DayRecordCycles& shared();

    // One primary rhythm on a day, by the signed remainder of the day count (1-P .. P-1).
    struct Residue {
        double mean; // unrounded, for the overall percent
        int percent;
        bool critical;
    };
    const Residue& residue(engine::Rhythm rhythm, int remainder) const {
        return residues_[rhythm][static_cast<std::size_t>(remainder +
                                                          engine::rhythmTable[rhythm].period - 1)];
    }

    engine::DayRecord record(engine::Date birth, engine::Date examined) const;
    engine::DayRecord record(std::int32_t daysLived) const;

    // Day after day, the remainders move on by one without a division; any other step starts
    // afresh from the day count.
    class Walk {
    public:
        explicit Walk(const DayRecordCycles& cycles) : cycles_(cycles) {}
        // Without withOverall the overall percent is left 0, for a caller that fills it in
        // through overall() only on the days it keeps.
        engine::DayRecord record(std::int32_t daysLived, bool withOverall = true);
        // The overall percent of the day last given to record.
        int overall() const { return cycles_.overallOf(remainders_); }

    private:
        const DayRecordCycles& cycles_;
        bool started_ = false;
        std::int32_t last_ = 0;
        Remainders remainders_{};
    };

private:
    engine::DayRecord fromRemainders(const Remainders& remainders, bool withOverall) const;
    int overallOf(const Remainders& remainders) const;

    // Per primary rhythm, the remainders 1-P .. P-1 at index remainder + P - 1.
    std::array<std::vector<Residue>, engine::primaryCount> residues_;
};

} // namespace cyclora::forecast
