#include "mults/mult_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// listKey is what the list asks of an entry type. The view points into key, so it is good only
// while the entry lives and its key is unchanged.
struct Keyed {
    std::string key;
    int id = 0;
    std::string_view listKey() const { return key; }
};

Keyed* add(mult_list<Keyed>& list, std::string key, int id)
{
    return list.insert(Keyed{std::move(key), id});
}

} // namespace

TEST(MultList, KeysAreUniqueIgnoringCaseUpToANul)
{
    mult_list<Keyed> list;
    ASSERT_NE(add(list, "Ab", 1), nullptr);
    EXPECT_EQ(add(list, "aB", 2), nullptr); // the first definition wins
    // The key is four characters long but ends at the NUL for comparison, so it equals the "Ab"
    // already there.
    EXPECT_EQ(add(list, std::string("AB\0x", 4), 3), nullptr);
    ASSERT_NE(add(list, "A", 4), nullptr);
    ASSERT_NE(add(list, "", 5), nullptr);

    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.find("ab")->id, 1);
    EXPECT_EQ(list.find(std::string_view("AB\0zz", 5))->id, 1);
    EXPECT_EQ(list.find("")->id, 5);
    EXPECT_EQ(list.find("AB "), nullptr);
    EXPECT_EQ(list.find("ABC"), nullptr);
    EXPECT_EQ(list.longestKey(), 2u);
}

TEST(MultList, ManyKeysStayFoundAndOrdered)
{
    // Enough keys to regrow the table several times; inserted out of order and in mixed case.
    mult_list<Keyed> list;
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; ++i) {
        // 7919 shares no factor with 5000, so the products modulo 5000 hit each number exactly
        // once, in scattered order: i = 1 gives 2919 and the key "2919Xy".
        std::string key = std::to_string((i * 7919) % 5000);
        key += (i % 2) ? "Xy" : "xY";
        keys.push_back(key);
        ASSERT_NE(add(list, key, i), nullptr) << key;
    }
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(list.find(keys[static_cast<std::size_t>(i)])->id, i);
    EXPECT_EQ(add(list, "0XY", -1), nullptr);
    // Strictly less proves both the order and that no key is stored twice.
    for (std::size_t i = 1; i < list.size(); ++i)
        ASSERT_LT(compareNoCase(list[i - 1]->key, list[i]->key), 0) << i;

    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.find("0xy"), nullptr);
    ASSERT_NE(add(list, "0xy", 1), nullptr);
}

TEST(MultList, TheLongestKeyThatStartsATextIsFound)
{
    // Keys of one character, of a character without a class of its own, and longer than the
    // lengths the search hashes in one pass.
    mult_list<Keyed> list;
    const std::string longKey = "LONG" + std::string(36, 'X');
    for (const auto& [key, id] : std::vector<std::pair<std::string, int>>{
             {"G", 1}, {"GB", 2}, {"GB2", 3}, {"EA8", 4}, {"#", 5}, {"#A", 6}, {longKey, 7}, {"LONG", 8}})
        ASSERT_NE(add(list, key, id), nullptr) << key;
    const struct {
        std::string text;
        int id; // 0: none
    } cases[] = {
        {"G4ABC", 1}, {"gb2xyz", 3}, {"GB3ABC", 2}, {"GB", 2}, {"EA8ABC", 4},      {"EA5ABC", 0},
        {"", 0},      {"#", 5},      {"#ab", 6},    {"$A", 0}, {longKey + "Y", 7}, {longKey.substr(0, 39), 8},
        {"G\0B2", 1}, {"XG", 0},
    };
    for (const auto& c : cases) {
        const Keyed* found = list.findLongestStart(c.text);
        EXPECT_EQ(found ? found->id : 0, c.id) << c.text;
        // A whole key is found by find as well, and nothing else is.
        const Keyed* exact = list.find(c.text);
        EXPECT_TRUE(!exact || exact == found) << c.text;
    }
    list.clear();
    EXPECT_EQ(list.findLongestStart("G4ABC"), nullptr);
}
