#pragma once
// The details of a contest entry as a list of captioned items, the data behind the window's
// "Details of Contest Entry" dialog and the command line's --set: loadDetails fills the items
// from a contest, applyDetails writes them back.

#include <string>
#include <string_view>
#include <vector>

class contest;

enum class DetailType {
    text,    // free text
    logical, // "True" or "False"
    list,    // one of the item's choices
};

enum class DetailCheck {
    none,
    locator, // a Maidenhead locator: upper case, complete
};

struct DetailItem {
    const char* caption;
    DetailType type;
    std::vector<std::string> choices; // "True", "False" for logical items; the list's texts
    std::string text;                 // the value of a text or list item
    bool flag = false;                // the value of a logical item
    std::size_t maxLength = 0;        // the most characters a text item's field keeps; 0 = no limit
    DetailCheck check = DetailCheck::none;
};

using EntryDetails = std::vector<DetailItem>;

// The 23 items of the contest file's header, then the station details kept beside it
// (log/station_details.h), in the dialog's order, with empty values.
EntryDetails entryDetailItems();
// Every item takes its value from log; nothing happens without a contest.
void loadDetails(EntryDetails& items, contest* log);
// Every item's value is written into log in item order; after "Location" the home position is
// worked out again from the locator, which sets or clears homeValid. A list value that is not
// one of its choices (in any letter case) leaves its field as it was.
void applyDetails(const EntryDetails& items, contest* log);

enum class DetailSet {
    set,
    unknownCaption,
    badValue, // a logical item's value is not "True" or "False", a list item's not a choice
    notABand, // the band's value names no band
};
// Sets the item with this caption (in any letter case) from text, as the dialog would take it;
// a band in any of its forms becomes the contest's text for that band ("145 MHz" gives "144").
DetailSet setDetail(EntryDetails& items, std::string_view caption, std::string_view value);
