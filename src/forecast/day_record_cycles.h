#pragma once
// Day records for a search without a sine per day: each primary rhythm's values repeat with its
// period, so they are worked out once for every remainder a day count can leave (negative ones
// included) and then looked up. The result equals computeDayRecord without the I-Ching rhythms,
// bit for bit: the same means are summed in the same order.
#include "engine/date.h"
#include "engine/rhythms.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cyclora::forecast {

class DayRecordCycles {
public:
    DayRecordCycles();

    engine::DayRecord record(engine::Date birth, engine::Date examined) const;
    engine::DayRecord record(std::int32_t daysLived) const;

private:
    struct Residue {
        double mean; // unrounded, for the overall percent
        int percent;
        bool critical;
    };
    // Per primary rhythm, the remainders 1-P .. P-1 at index remainder + P - 1.
    std::array<std::vector<Residue>, engine::primaryCount> residues_;
};

} // namespace cyclora::forecast
