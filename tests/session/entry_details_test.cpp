// The entry details as items: captions and types in order, load and apply, and --set's values.

#include "log/contest.h"
#include "session/entry_details.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryDetails, TheItemsInOrder)
{
    // The order matters beyond display, because the tests below reach items by position, such as 6
    // for Power Units and 9 for Scoring.
    const std::vector<std::string> captions = {"Contest Name",
                                               "Band",
                                               "Callsign",
                                               "Locator",
                                               "Allow Microwave Locs",
                                               "Location",
                                               "Power Units",
                                               "Power",
                                               "Mode",
                                               "Scoring",
                                               "Country Mult",
                                               "District Mult",
                                               "Locator Mult",
                                               "Enter Descriptive Location",
                                               "After Event",
                                               "Read Only",
                                               "Don't Include in match",
                                               "Operator 1",
                                               "Operator 2",
                                               "Include RST",
                                               "Include serial",
                                               "Inclode Loc",
                                               "Include QTH",
                                               "Section",
                                               "Club",
                                               "Name",
                                               "Address",
                                               "Address 2",
                                               "Post Code",
                                               "City",
                                               "Country",
                                               "Phone",
                                               "E-mail",
                                               "Equipment",
                                               "Receiver",
                                               "Antenna",
                                               "Antenna Height",
                                               "Operators",
                                               "Contest Dates",
                                               "Exchange"};
    EntryDetails items = entryDetailItems();
    // Fatal on a mismatch, so the loop cannot index past the end of captions.
    ASSERT_EQ(items.size(), captions.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].caption, captions[i]);
        // Positions 6 and 9 are lists; 4, 10 to 16 and 19 to 22 are logical; the rest are text.
        // Position 16, "Don't Include in match", is therefore logical, and 17, "Operator 1", is
        // text. An item inserted in the middle shifts these ranges as well as the captions.
        DetailType expected = i == 6 || i == 9                                         ? DetailType::list
                              : i == 4 || (i >= 10 && i <= 16) || (i >= 19 && i <= 22) ? DetailType::logical
                                                                                       : DetailType::text;
        EXPECT_EQ(items[i].type, expected) << captions[i];
    }
    EXPECT_EQ(items[6].choices, (std::vector<std::string>{"dbW", "Watts"}));
    // The order of the choices carries meaning: a contest with scoring 2 loads as the choice at
    // index 2, "G = 5 pts; rest = 1 pt".
    EXPECT_EQ(items[9].choices,
              (std::vector<std::string>{"Points/Km", "Points/QSO", "G = 5 pts; rest = 1 pt", "Points/Km (IARU)"}));
    EXPECT_EQ(items[4].choices, (std::vector<std::string>{"True", "False"}));
}

TEST(EntryDetails, TheStationDetailsAreItemsLikeTheOthers)
{
    ContestContext context;
    contest log(context);
    log.station.entrant = "Anna Beispiel";
    EntryDetails items = entryDetailItems();
    // Loading first brings the entrant into the items, so that applying them after one edit leaves
    // the name as it was.
    loadDetails(items, &log);
    // Captions are matched without regard to case: "e-mail" finds "E-mail".
    ASSERT_EQ(setDetail(items, "e-mail", "anna@oe3.invalid"), DetailSet::set);
    applyDetails(items, &log);
    EXPECT_EQ(log.station.entrant, "Anna Beispiel");
    EXPECT_EQ(log.station.email, "anna@oe3.invalid");
}

TEST(EntryDetails, LoadThenApplyChangesWhatWasEdited)
{
    ContestContext context;
    contest log(context);
    log.powerInWatts = false;
    log.scoring = 2;
    log.myCall = "G4XYZ";
    EntryDetails items = entryDetailItems();
    loadDetails(items, &log);
    EXPECT_EQ(items[6].text, "dbW");
    EXPECT_EQ(items[9].text, "G = 5 pts; rest = 1 pt");
    EXPECT_EQ(items[2].text, "G4XYZ");
    // Logical items hold their value in flag, not in text. The test sets neither of these two
    // fields, so they show what a new contest starts with: microwave locators off, RST on.
    EXPECT_FALSE(items[4].flag);
    EXPECT_TRUE(items[19].flag);

    // List and logical values also ignore case, so "watts" selects the choice "Watts" and "TRUE"
    // below counts as True.
    EXPECT_EQ(setDetail(items, "Power Units", "watts"), DetailSet::set);
    EXPECT_EQ(setDetail(items, "Scoring", "points/km (iaru)"), DetailSet::set);
    EXPECT_EQ(setDetail(items, "allow microwave locs", "TRUE"), DetailSet::set);
    EXPECT_EQ(setDetail(items, "Include RST", "False"), DetailSet::set);
    EXPECT_EQ(setDetail(items, "Locator", "IO81QL"), DetailSet::set);
    // A refused value leaves the earlier one in place: the IARU choice set above is what reaches
    // the log further down.
    EXPECT_EQ(setDetail(items, "Scoring", "Points/Mile"), DetailSet::badValue);
    // A band in any form is kept as the contest's text for it.
    EXPECT_EQ(setDetail(items, "band", "1,3 GHz"), DetailSet::set);
    // The comma is accepted as a decimal separator, and 1,3 GHz becomes the band text 1296.
    EXPECT_EQ(items[1].text, "1296");
    EXPECT_EQ(setDetail(items, "Band", "2 metres"), DetailSet::notABand);
    EXPECT_EQ(items[1].text, "1296");
    // An unknown caption has its own result, so a caller can tell a wrong name from a wrong value.
    EXPECT_EQ(setDetail(items, "Colour", "Red"), DetailSet::unknownCaption);
    // setDetail is given only the items, so the accepted edits reach the log here.
    applyDetails(items, &log);
    EXPECT_TRUE(log.powerInWatts);
    EXPECT_EQ(log.scoring, scoringByIaruKm);
    EXPECT_EQ(log.band, "1296");
    EXPECT_TRUE(log.allowMicrowaveLocs);
    EXPECT_FALSE(log.includeRst);
    EXPECT_EQ(log.myCall, "G4XYZ");
    EXPECT_TRUE(log.homeValid);

    // A list value that is not a choice leaves its field; a wrong locator clears homeValid.
    items[9].text = "nonsense";
    items[3].text = "IO8";
    applyDetails(items, &log);
    EXPECT_EQ(log.scoring, scoringByIaruKm);
    // Unlike the scoring, the wrong locator is still stored; homeValid is what tells that it
    // cannot be used.
    EXPECT_EQ(log.myLocator.loc, "IO8");
    EXPECT_FALSE(log.homeValid);
    // Both calls must accept a null contest; getting through them is the whole check.
    applyDetails(items, nullptr);
    loadDetails(items, nullptr);
}

} // namespace
