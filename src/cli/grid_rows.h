#pragma once
// The QSO grid as tab-separated text: the column titles, and a contact's row as the grid shows
// it. `table` prints every row; `edit` and `add` the one they changed.

#include <iosfwd>

class contest;
class contest_contact;

void writeGridTitles(std::ostream& out);
void writeGridRow(std::ostream& out, const contest_contact& contact, const contest& log);
