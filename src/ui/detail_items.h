#pragma once
// The details of a contest entry as a list of captioned items: free text, True/False, or a
// choice from a list; read from a contest and written back to it.

#include <string>
#include <vector>

class contest;

struct DetailItem {
    enum Kind { Text, Logical, List };
    std::string caption;
    Kind kind = Text;
    std::vector<std::string> choices; // the list of a List item
    std::string text;                 // the value of a Text or List item
    bool flag = false;                // the value of a Logical item
};

// The 23 items with the contest's values.
std::vector<DetailItem> loadDetails(const contest& log);
// Writes the items back in order; the home position is worked out again from the locator. A
// list value that is not among its choices leaves its field unchanged.
void applyDetails(const std::vector<DetailItem>& items, contest& log);
