/*
 * Files contacts in a duplicate sheet and checks which one it finds as the earlier contact with
 * the same base call. Contacts are created with a key and a parsed call, then filed by insert or
 * add. The sheet hands back the addresses of the contacts themselves, so they have to stay in
 * place while it is used.
 */
#include "log/contacts.h"
#include "log/dupsheet.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

class Dupsheet : public ::testing::Test {
protected:
    contest_contact& contact(std::uint32_t key, const char* call)
    {
        contest_contact& c = contacts.emplace_back();
        c.key = key;
        setParsedCall(c, call);
        return c;
    }
    // A contact with a parsed call, filed in the sheet.
    contest_contact& filed(std::uint32_t key, const char* call)
    {
        contest_contact& c = contact(key, call);
        // The call is already parsed here, because the sheet groups contacts by their parsed base
        // call.
        sheet.insert(c);
        return c;
    }
    static void setParsedCall(contest_contact& c, const char* call)
    {
        c.setCall(call);
        c.callParts.parse(c.callText);
    }

    // A deque does not move its elements when it grows at the end, so references and pointers to
    // contacts stay valid. Declared before the sheet, it also outlives it.
    std::deque<contest_contact> contacts;
    dupsheet sheet;
};

} // namespace

TEST_F(Dupsheet, FindsTheEarliestSameBaseWhateverTheFilingOrder)
{
    contest_contact& a = filed(30, "G4ABC");
    contest_contact& m = filed(40, "M0XYZ");
    contest_contact& b = filed(10, "g4abc/P"); // before the first of its chain
    contest_contact& c = filed(20, "F/G4ABC"); // into the middle
    contest_contact& e = filed(50, "G4ABC");   // at the end

    // A null second argument searches the whole chain, so b (key 10) finds the later c (key 20). A
    // contact given there ends the search, so b bounded by itself finds nothing.
    EXPECT_EQ(sheet.earlierWithSameBase(a, nullptr), &b);
    EXPECT_EQ(sheet.earlierWithSameBase(b, nullptr), &c);
    EXPECT_EQ(sheet.earlierWithSameBase(c, &c), &b);
    EXPECT_EQ(sheet.earlierWithSameBase(e, &e), &b);
    EXPECT_EQ(sheet.earlierWithSameBase(b, &b), nullptr) << "nothing is earlier than the first";
    EXPECT_EQ(sheet.earlierWithSameBase(m, nullptr), nullptr);
    EXPECT_EQ(sheet.earlierWithSameBase(contact(60, "G4ABD"), nullptr), nullptr);
}

TEST_F(Dupsheet, ARefreshedCallIsFoundUnderItsNewBaseOnly)
{
    contest_contact& a = filed(10, "G4ABC");
    contest_contact& b = filed(20, "G4ABC");
    contest_contact& c = filed(30, "G4ABC");
    contest_contact& m = filed(40, "M0XYZ");

    setParsedCall(a, "M0XYZ");
    sheet.refresh(a);
    EXPECT_EQ(sheet.earlierWithSameBase(m, nullptr), &a);
    EXPECT_EQ(sheet.earlierWithSameBase(c, nullptr), &b) << "a still sits under G4ABC but no longer matches";

    // Key 5 is lower than the keys of the others, so this contact would be found instead of b had
    // refresh filed it.
    contest_contact& outsider = contact(5, "G4ABC");
    sheet.refresh(outsider); // not in the sheet: nothing is filed
    EXPECT_EQ(sheet.earlierWithSameBase(c, nullptr), &b);
}

TEST_F(Dupsheet, AddMarksASecondEntryWithTheSameKeyUnlessBackpacker)
{
    contest_contact& first = contact(10, "G4ABC");
    sheet.add(first);
    EXPECT_EQ(sheet.lastDup, nullptr);

    // The calls differ and only key 10 is shared, so the key alone makes this a duplicate.
    contest_contact& again = contact(10, "M0XYZ");
    sheet.add(again);
    EXPECT_EQ(sheet.lastDup, &first);
    EXPECT_EQ(again.callParts.valRes, CS_DUPLICATE);

    contest_contact& backpacker = contact(10, "M0XYZ");
    backpacker.flags = cfBackpacker;
    // lastDup describes the latest add only, so it goes back to null here although an earlier add
    // found a duplicate.
    sheet.add(backpacker);
    EXPECT_EQ(sheet.lastDup, nullptr);
    EXPECT_EQ(backpacker.callParts.valRes, CS_OK);
}
