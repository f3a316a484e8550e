// The small value parsers see every call, locator, date and time read from an imported file,
// and the typed fields of a contact every value a user types.
#include "base/callsign.h"
#include "base/control_bytes.h"
#include "base/dtg.h"
#include "base/locator.h"
#include "log/contest.h"
#include "session/contact_fields.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    callsign cs;
    const int code = cs.parse(text);
    if (code == CS_OK && (cs.prefix.size() > 4 || cs.prefixLetters.size() > 4 || cs.number.empty() ||
                          cs.number.size() > 3 || cs.suffix.size() > 4 || cs.portable.size() > 3))
        __builtin_trap();

    double lon = 0.0;
    double lat = 0.0;
    const int locCode = locToLatLong(text, lon, lat);
    if ((locCode == LOC_OK || locCode == LOC_PARTIAL) && (lon < -3.2 || lon > 3.2 || lat < -1.6 || lat > 1.6))
        __builtin_trap();

    for (bool displayForm : {false, true}) {
        dtg when(false);
        when.setDate(text, displayForm);
        when.setTime(text, displayForm);
        if (when.dateText(true).size() != 8 || when.timeText(true).size() != 5)
            __builtin_trap();
        when.longDateText();
    }

    // A value a field takes shows again without a control byte, and fits the contest file.
    static ContestContext context;
    static contest log(context);
    constexpr std::size_t widest = std::max(contact_width::wQth, contact_width::wComments); // no field is wider
    for (const ContactField field : contactFields()) {
        contest_contact contact(log);
        if (setContactField(contact, field, text, log).taken() &&
            (holdsControlByte(contactFieldText(contact, field)) || contactFieldText(contact, field).size() > widest))
            __builtin_trap();
    }
    return 0;
}
