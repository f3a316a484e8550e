#include "exchange/report.h"
#include "log/contacts.h"

#include <gtest/gtest.h>

TEST(OperatorNames, EveryNameOfRunsAndChangesOfEitherOperator)
{
    // Runs by the same operators, a change of the second alone, and names that come back.
    const std::pair<const char*, const char*> entries[] = {
        {"G4XYZ", ""},      {"G4XYZ", ""},      {"G4XYZ", "G8ABC"}, {"G8ABC", "G8ABC"},
        {"G4XYZ", "G8ABC"}, {"G4XYZ", "M0DEF"}, {"G4XYZ", "M0DEF"}, {"2E0GHI", ""},
    };
    OperatorNames names;
    for (const auto& [first, second] : entries) {
        contest_contact contact(true);
        contact.op1 = first;
        contact.op2 = second;
        names.add(contact);
    }
    EXPECT_EQ(names.first, (std::set<std::string>{"2E0GHI", "G4XYZ", "G8ABC"}));
    EXPECT_EQ(names.second, (std::set<std::string>{"", "G8ABC", "M0DEF"}));
}
