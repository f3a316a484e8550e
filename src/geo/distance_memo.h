#pragma once
// Distance and bearing from one home to the many points of a contest, as distanceBearing gives
// them, with the sines and cosines of each latitude and longitude kept: a contest's locators
// share far fewer latitudes and longitudes than it has contacts. The same angle gives the same
// sine, so the results are distanceBearing's to the bit.

#include "geo/distance.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class distance_memo {
public:
    void distanceBearing(const home_position& home, bool allowMicrowaveLocs, int sameSquareScore, double longitude,
                         double latitude, double& km, int& bearing);

private:
    // Angles by their bits with their cosine and sine, open-addressed; it stops taking angles at
    // three quarters full, and those past that are worked out every time.
    class trig_table {
    public:
        template <class Work>
        angle_trig of(double angle, Work work);
        // Nothing kept, as for another home.
        void clear();

    private:
        struct Kept {
            std::uint64_t angle;
            angle_trig trig;
        };
        std::vector<Kept> slots_;
        std::size_t kept_ = 0;
    };

    trig_table latitudes_;
    trig_table longitudes_; // for the home longitude below
    std::uint64_t homeLongitude_ = 0;
};
