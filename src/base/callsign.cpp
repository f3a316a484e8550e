/*
 * Splits a callsign text into prefix, leading letters, number, suffix and portable part, and
 * grades it with a CS_ code. The constructor only copies the text out to the caller; the parts are
 * filled when parse runs. There the slashes are settled first, which leaves one main part, and
 * that is scanned from left to right. The code is kept in valRes, and an object already parsed
 * answers from it without looking at the text passed in.
 */
#include "base/callsign.h"

#include <algorithm>

namespace {

constexpr std::size_t maxCallLength = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

callsign::callsign(std::string_view text, std::string& callText)
{
    callText = std::string(text);
}

int callsign::parse(std::string_view callText)
{
    if (parsed())
        return valRes;

    std::string_view call = callText.substr(0, callText.find('\0'));
    // Characters past the fifteenth are dropped before the checks, so a bad one there does not
    // make the call malformed.
    call = call.substr(0, maxCallLength);

    auto result = [this](int code) {
        valRes = static_cast<std::int8_t>(code);
        return code;
    };

    if (call.empty())
        return result(CS_EMPTY);
    for (char c : call)
        if (!isLetter(c) && !isDigit(c) && c != '/')
            return result(CS_MALFORMED);

    prefix.clear();
    prefixLetters.clear();
    number.clear();
    suffix.clear();
    portable.clear();
    if (call.size() < 3)
        return result(CS_MALFORMED);

    const auto npos = std::string_view::npos;
    const std::size_t slash1 = call.find('/');
    const std::size_t slash2 = slash1 == npos ? npos : call.find('/', slash1 + 1);
    if (slash1 == call.size() - 1)
        return result(CS_MALFORMED);
    if (slash2 != npos) {
        const std::string_view a = call.substr(0, slash1);
        const std::string_view b = call.substr(slash1 + 1, slash2 - slash1 - 1);
        const std::string_view c = call.substr(slash2 + 1);
        if (c.find('/') != npos || c.empty() || b.size() < 2)
            return result(CS_MALFORMED);
        std::string_view main;
        if (b.size() >= 4) {
            prefix.assign(b.substr(0, 4));
            main = b;
        } else {
            char slashed[3] = {'/'};
            b.copy(slashed + 1, 2, 1);
            prefix.assign({slashed, b.size()});
            main = a;
        }
        portable.assign(c.substr(0, 3));
        call = main;
    } else if (slash1 != npos) {
        // Up to three characters after the slash are the portable part, anything longer is the
        // main part: G4ABC/P gives portable P, F/G4ABC gives prefix F and main part G4ABC.
        const std::string_view after = call.substr(slash1 + 1);
        if (after.size() <= 3) {
            portable.assign(after);
            call = call.substr(0, slash1);
        } else {
            prefix.assign(call.substr(0, std::min<std::size_t>(slash1, 4)));
            call = after;
        }
    }

    // The main part: leading digits, then letters up to four in all, then the number, then
    // whatever follows as the suffix.
    std::size_t i = 0;
    // G4ABC gives letters G, number 4, suffix ABC; 9A1AA gives 9A, 1 and AA, its leading digit
    // counting towards the four.
    while (i < call.size() && isDigit(call[i]) && i < 4)
        ++i;
    while (i < call.size() && !isDigit(call[i]) && i < 4)
        ++i;
    prefixLetters.assign(call.substr(0, i));
    const std::size_t numberStart = i;
    while (i < call.size() && isDigit(call[i]) && i - numberStart < 3)
        ++i;
    number.assign(call.substr(numberStart, i - numberStart));
    suffix.assign(call.substr(i, 4));

    if (prefix.empty())
        prefix = prefixLetters;
    // Tested before the suffix, so ABC, which lacks both, returns CS_NO_NUMBER and not
    // CS_MALFORMED.
    if (number.empty())
        return result(CS_NO_NUMBER);
    if (prefix.empty() || prefixLetters.empty() || suffix.empty())
        return result(CS_MALFORMED);
    return result(CS_OK);
}
