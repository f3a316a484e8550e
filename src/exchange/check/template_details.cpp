#include "exchange/check/template_details.h"

#include "base/text.h"
#include "exchange/edi/edi_entry.h"

#include <array>

namespace {

bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && sameText(text.substr(text.size() - end.size()), end);
}

struct Detail {
    const char* key;     // in the EDI header
    const char* setting; // its name in Contest.ini, which a cover sheet shows when it is unset
    const char* what;
    const char* sample; // what the shipped sample settings once held
};

constexpr std::array<Detail, 3> details = {{
    {"RName", "Entrant", "name (Entrant)", "Tavrin Contest Group"},
    {"RHBBS", "Email", "e-mail (Email)", "g4tvr@example.org"},
    {"PSect", "Section", "section (Section)", ""},
}};

bool isTemplateValue(const Detail& d, std::string_view value)
{
    std::string bare = trimBoth(value);
    if (bare.size() > 2 && bare.front() == '%' && bare.back() == '%')
        return true;
    // example.org and its kin are reserved for examples and reach no one.
    return sameText(bare, d.setting) || (*d.sample && sameText(bare, d.sample)) || endsWith(bare, "@example.org") ||
           endsWith(bare, "@example.com") || endsWith(bare, "@example.net");
}

} // namespace

void checkTemplateDetails(const EdiEntry& entry, std::vector<CheckFinding>& findings)
{
    for (const Detail& d : details) {
        std::string value = entry.value(d.key);
        if (!value.empty() && isTemplateValue(d, value))
            findings.push_back({CheckSeverity::warning, std::string("header: ") + d.key + " " + d.what + " \"" + value +
                                                            "\" is still the template's"});
    }
}
