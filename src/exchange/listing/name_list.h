#pragma once
// Operator names as the listings and the cover sheet print them: ten to a line.

#include "exchange/export_writer.h"

#include <set>
#include <string>

// Writes the names in ascending order, each line indented by four spaces and holding ten names
// two spaces apart. After the last name the line is written once more, so a list whose size is
// a multiple of ten (also an empty one) ends with a line of four spaces. A line that could not
// hold the next name within the line buffer is ended before it.
void writeNameList(writer& out, const std::set<std::string>& names);
