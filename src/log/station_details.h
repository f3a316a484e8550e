#pragma once
// What an entry says about the station and the entrant that the contest file's header has no
// field for (section, club, name, addresses, equipment, operators, contest dates ...). It lives
// in a companion file beside the contest file: the same name with the extension ".QZD", plain
// "Key=Value" lines under "[Station]", written and replaced together with the contest.

#include <span>
#include <string>
#include <string_view>

struct StationDetails {
    std::string section, club, entrant, address, address2, postCode, city, country, phone, email, equipment, receiver,
        antenna, antennaHeight, operators, contestDates, exchange;

    // The value of a key (those of Contest.ini's cover-sheet section: "Entrant", "Email" ...),
    // or nullptr for a key the details do not hold.
    std::string* field(std::string_view key);
    const std::string* field(std::string_view key) const;
    // The companion file's text: every key, empty ones included, with CR LF line ends.
    std::string text() const;
    // Takes the values of the keys the text names; lines it does not know are skipped.
    void parse(std::string_view text);
    bool operator==(const StationDetails&) const = default;
};

struct StationKey {
    const char* key;     // in the companion file and in Contest.ini
    const char* caption; // in the details dialog and for --set
    std::string StationDetails::*member;
};

// Every key, in the order of the companion file and of the details dialog.
std::span<const StationKey> stationKeys();

// The companion file of a contest file: its name with the extension ".QZD" (".qzd" when the
// extension is written in lower case).
std::string stationDetailsPath(const std::string& contestPath);

// The details kept beside the contest file; empty ones when there is no companion file.
StationDetails readStationDetails(const std::string& contestPath);
