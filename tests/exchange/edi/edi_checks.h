#pragma once
// Checks of a written EDI (REG1TEST) file made from its bytes alone, apart from the writer:
// the layout of the format's field table, and the claimed totals summed from the records.

#include <string>

// Lines end in CR LF and hold 7-bit ASCII; the header keys come in the format's order, each
// header line within 75 characters; then [Remarks], [QSORecords;N] with N records of 15
// fields (dates, times, mode codes, serials and marks in their forms), and the [END;...] line.
void expectEdiWellFormed(const std::string& edi);

// TDate, CQSOs, CQSOP, CWWLs, CExcs, CDXCs and CToSc are what the records add up to.
void expectEdiClaimsMatchRecords(const std::string& edi);

// The value of a header key, or "(absent)".
std::string ediHeaderValue(const std::string& edi, const std::string& key);

// The entry with the program's version left out of its end line, so that entries written by
// different versions compare equal.
std::string ediWithoutVersion(std::string edi);
