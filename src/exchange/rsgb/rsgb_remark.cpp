#include "exchange/rsgb/rsgb_remark.h"

#include "base/text.h"
#include "log/contacts.h"

namespace {

struct StatusWord {
    std::string_view text;
    std::uint16_t flag;
};

// The export writes "Non Scoring" or "Duplicate" alone, else "BackPacker" and "No district
// code" in this order; a word counts only when a blank or the end follows it.
constexpr StatusWord statusWords[] = {
    {"Non Scoring", cfNonScoring},
    {"Duplicate", 0},
    {"BackPacker", cfBackpacker},
    {"No district code", cfDistrictWaived},
};

bool takeWord(std::string_view& text, std::string_view word)
{
    if (text.substr(0, word.size()) != word || (text.size() > word.size() && text[word.size()] != ' '))
        return false;
    text.remove_prefix(word.size());
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    return true;
}

} // namespace

RsgbRemark splitRsgbRemark(std::string_view text)
{
    RsgbRemark remark;
    for (const StatusWord& word : statusWords) {
        if (takeWord(text, word.text)) {
            remark.flags |= word.flag;
            remark.duplicate = remark.duplicate || word.text == "Duplicate";
        }
    }
    // Without a place the bar begins the text.
    const std::size_t bar = text.substr(0, 1) == "|" ? 0 : text.find(" | ");
    if (bar == std::string_view::npos) {
        remark.place = trimBothView(text);
        return remark;
    }
    remark.hasBar = true;
    remark.place = trimBothView(text.substr(0, bar));
    remark.comment = trimBothView(text.substr(text.find('|', bar) + 1));
    return remark;
}
