#pragma once
// The contact a user starts from when typing a new one: what a paper log typed in after the
// event needs filled in.

class contest;
class contest_contact;

// A new contact of the contest: its operators, mode and next sent serial; the date and time of
// its last contact (the present moment when it has none); and the reports "59", or "599" for
// CW, where the contest file's own default is a bare "5" that contest robots refuse.
contest_contact newTypedContact(contest& log);
