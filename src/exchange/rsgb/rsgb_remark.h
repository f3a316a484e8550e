#pragma once
// The remark column of an RSGB contact line taken apart again: the status words the export puts
// first, then the place and the comment it joins with " | ".

#include <cstdint>
#include <string_view>

struct RsgbRemark {
    std::uint16_t flags = 0;  // the contact flags the status words stand for
    bool duplicate = false;   // "Duplicate": scoring's own finding, no flag
    bool hasBar = false;      // a " | " between place and comment
    std::string_view place;   // before the bar, or the whole text without one
    std::string_view comment; // after the bar
};

// The remark text (blanks around it already dropped) taken apart; place and comment are views
// into text.
RsgbRemark splitRsgbRemark(std::string_view text);
