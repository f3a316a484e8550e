// The station details kept beside a contest file: their text, read back, and the file's name.

#include "log/station_details.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

TEST(StationDetails, TheTextReadsBackAsTheSameDetails)
{
    StationDetails details;
    details.entrant = "Anna Beispiel";
    details.address = "Hauptstra\xdf"
                      "e 1"; // 8-bit text kept as it is
    details.operators = "OE3XYZ;OE1ABC";
    details.contestDates = "20250705;20250706";
    details.email = "two\r\nlines";
    const std::string text = details.text();
    EXPECT_EQ(text.substr(0, 11), "[Station]\r\n");
    EXPECT_NE(text.find("\r\nEntrant=Anna Beispiel\r\n"), std::string::npos);

    StationDetails read;
    read.parse("; a note\n" + text + "Unknown=x\nno equals sign\n");
    details.email = "two  lines"; // a value stays on its line
    EXPECT_EQ(read, details);
}

TEST(StationDetails, TheCompanionFileBesideTheContest)
{
    EXPECT_EQ(stationDetailsPath("dir.x/entry.QZV"), "dir.x/entry.QZD");
    EXPECT_EQ(stationDetailsPath("entry.qzv"), "entry.qzd");
    EXPECT_EQ(stationDetailsPath("dir.x/entry"), "dir.x/entry.QZD");

    TempDir dir;
    EXPECT_EQ(readStationDetails(dir.file("none.QZV")), StationDetails{}) << "no companion: empty details";
    dir.write("kept.QZD", "[Station]\r\nSection=Open\r\nClub=Bredon Club\r\n");
    StationDetails kept = readStationDetails(dir.file("kept.QZV"));
    EXPECT_EQ(kept.section, "Open");
    EXPECT_EQ(kept.club, "Bredon Club");
}
