#pragma once
// What `edit` and `add` share: the --set "Caption=Value" options that give a contact's fields
// by the grid's captions, the flag options, the save through the contest's editor and the
// report of what it saved.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <vector>

class contest;
class contest_contact;
struct CliContext;

// The status of a usage error found once the contest is open (a value the contest cannot
// take, a serial no contact sends): as CLI11's, and nothing is written.
constexpr int contactUsageStatus = 2;

struct ContactRequest {
    std::vector<std::string> settings; // "Caption=Value", in the order given
    std::uint16_t setFlags = 0;        // ContactFlag bits to set
    std::uint16_t clearFlags = 0;      // and to clear

    bool changesSomething() const { return !settings.empty() || setFlags != 0 || clearFlags != 0; }
};

// Adds --set, checked as far as it can be without the contest: a known caption, and a value
// that field takes in some contest.
void addSetOption(CLI::App& command, ContactRequest& request);
// Adds a flag option, --ON, and its opposite --OFF unless off is empty; the two exclude each other.
void addFlagOptions(CLI::App& command, ContactRequest& request, std::uint16_t flag, const std::string& on,
                    const std::string& off, const std::string& what);

// Whether the settings give the field of this caption.
bool setsField(const ContactRequest& request, const std::string& caption);

// Applies the settings and flags to contact, checked against the contest. A refused value: a
// message, and false. A value cut: a message, and on.
bool applyRequest(const ContactRequest& request, contest_contact& contact, const contest& log);

// The grid's titles, the row of entry `entry` and the contest's new totals in one line.
void reportContact(contest& log, int entry, CliContext& context);
