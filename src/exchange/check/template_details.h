#pragma once
// The entrant's details still as the shipped sample or a placeholder left them: an entry sent
// so would name somebody else, or nobody.

#include "exchange/check/entry_check.h"

struct EdiEntry;

// Adds a finding for each of name (RName), e-mail (RHBBS) and section (PSect) whose value is
// the sample's or a placeholder's ("Entrant", "%Email%", "someone@example.org").
void checkTemplateDetails(const EdiEntry& entry, std::vector<CheckFinding>& findings);
