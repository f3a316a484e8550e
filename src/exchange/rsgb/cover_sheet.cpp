/*
 * Fills in a cover sheet template line by line. splitTemplateLine cuts a line into the text before
 * a %key%, the key and the rest; valueOf looks the key up among the entry's values or, failing
 * that, the settings; writeCoverSheet joins the pieces in the writer's buffer. Only the first key
 * of a line is replaced, and a line that ends up empty is left out.
 */
#include "exchange/rsgb/cover_sheet.h"

#include "base/text.h"
#include "exchange/listing/name_list.h"

#include <istream>
#include <optional>

namespace {

constexpr std::size_t usedWidth = 80;
constexpr std::size_t maxSettingWidth = 80;

// A placeholder's value: a number (written "%ld") or a text.
struct Value {
    // When this is set, the text is ignored.
    std::optional<long> number;
    std::string text;
};

bool is(const std::string& key, std::string_view name)
{
    return compareNoCase(key, name) == 0;
}

Value valueOf(const std::string& key, const CoverSheetValues& v)
{
    if (is(key, "name"))
        return {{}, v.name};
    if (is(key, "band"))
        return {{}, v.band};
    if (is(key, "call"))
        return {{}, v.call};
    if (is(key, "locator"))
        return {{}, v.locator};
    if (is(key, "QTH"))
        return {{}, v.qth};
    if (is(key, "power"))
        return {{}, v.power};
    if (is(key, "QSOCount"))
        return {v.qsoCount, {}};
    if (is(key, "score"))
        return {v.score, {}};
    if (is(key, "mults"))
        return v.mults == 0 ? Value{{}, "N/A"} : Value{long(v.mults), {}};
    // Without multipliers the total is the score alone: 1200 points stay 1200, while 5 multipliers
    // make them 6000.
    if (is(key, "total"))
        return {v.mults == 0 ? v.score : v.score * v.mults, {}};
    if (is(key, "DXcall"))
        return {{}, v.hasBestDx ? v.dxCall : std::string()};
    if (is(key, "DXDistance"))
        return v.hasBestDx ? Value{v.dxDistance, {}} : Value{};
    if (is(key, "DXLoc"))
        return {{}, v.hasBestDx ? v.dxLoc : std::string()};
    if (key.empty())
        return {};
    // Any other key is taken as a setting; without a lookup function the key itself becomes the
    // text.
    std::string setting = v.setting ? v.setting(key) : key;
    return {{}, setting.substr(0, maxSettingWidth)};
}

} // namespace

TemplateLine splitTemplateLine(std::string_view line)
{
    // The limit applies to the template line, so a filled line can be longer.
    line = line.substr(0, usedWidth);
    // The length 3 makes NUL one of the characters sought. When none is found, min picks the size
    // over npos and the line stays whole.
    line = line.substr(0, std::min(line.size(), line.find_first_of(std::string_view("\r\n\0", 3))));
    TemplateLine parts;
    std::size_t first = line.find('%');
    parts.text = line.substr(0, first);
    if (first == std::string_view::npos)
        return parts;
    parts.hasKey = true;
    std::size_t second = line.find('%', first + 1);
    // "%call% /P" gives the key "call" and the rest " /P"; without a second % the key runs to the
    // end of the line.
    parts.key = line.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    if (second != std::string_view::npos) {
        parts.hasRest = true;
        parts.rest = line.substr(second + 1);
    }
    return parts;
}

void writeCoverSheet(std::istream& in, writer& out, const CoverSheetValues& values)
{
    LineBuffer& line = out.buffer;
    std::string raw;
    while (std::getline(in, raw) && raw.size() <= maxTemplateLine) {
        TemplateLine parts = splitTemplateLine(raw);
        line.assign(parts.text);
        if (parts.hasKey && is(parts.key, "ops")) {
            // The text before the key goes out as a line of its own, then the names. Clearing the
            // line keeps that text from being written again below, and whatever followed the key
            // is dropped.
            out.writeBuffer();
            writeNameList(out, values.operators);
            line.clear();
            parts.hasRest = false;
        } else if (parts.hasKey) {
            Value value = valueOf(parts.key, values);
            if (value.number)
                line.append(std::to_string(*value.number));
            else
                line.append(oneLineText(value.text)); // a setting must not add a line
        }
        if (parts.hasRest)
            line.append(parts.rest);
        if (line.length() > 0)
            out.writeBuffer();
    }
}
