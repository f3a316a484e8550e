#pragma once
// The small contests the export and import tests share, written through ContestWorkspace.

#include "support/contest_workspace.h"

#include <vector>

// Two contacts in different countries and squares: G4ABC in IO91VL at 12:00, F6KXX in JN18AB
// at 12:05.
std::vector<Qso> twoContacts();
// Every contact shape the exports treat differently: duplicates, a backpacker, non-scoring,
// unknown country, waived and unknown districts, both comment kinds, a deleted contact, a manual
// score and country, partial locators, a bad call; 26 listed contacts over two dates.
std::vector<Qso> mixedContacts();
// Country, district and locator multipliers on, a second operator.
void mixedSetup(contest& log);
// Exactly one page: 25 contacts with every option off, points a contact, microwave locators,
// power in dBW.
std::vector<Qso> quietContacts();
void quietSetup(contest& log);
