#pragma once
// The writers of the export formats (exchange/export_formats.h), one per file: each writes an
// open contest onto an open file handle and returns 0, or -1 when nothing could be written.

class contest;

int writePrintListing(contest& log, int handle);
int writePlainListing(contest& log, int handle);
int writeSummary(contest& log, int handle);
int writeMultiplierLists(contest& log, int handle);
int writeRsgbLog(contest& log, int handle);
int writeAdif(contest& log, int handle);
int writeEdi(contest& log, int handle);
int writeContestCopy(contest& log, int handle);
// The whole contest, details as held and every contact, as a contest file: what Save writes.
int writeWholeContest(contest& log, int handle);
