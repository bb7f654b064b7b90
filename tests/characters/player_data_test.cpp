/*
 * Checks that a character's custom values live in nine separate lists, one for each pairing of
 * server, private or public with bool, int or float. Each row writes through one group of
 * functions to a fresh character, and the counts of all nine lists then show where the value went.
 * A second test reads keys that were not written.
 */
#include "characters/player_data.hpp"
#include "records/character/player_character_data.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace Fenwyr {

namespace {

using Data = PlayerCharacterData;

/// How many entries the nine custom value lists hold, in the order server, private, public and bool, int, float.
std::vector<int> Counts(const Data& data) {
    // The rows of the first test follow this same order, since a row's number is its place in this
    // result.
    return {data.ServerBools().Count(),  data.ServerInts().Count(),  data.ServerFloats().Count(),
            data.PrivateBools().Count(), data.PrivateInts().Count(), data.PrivateFloats().Count(),
            data.PublicBools().Count(),  data.PublicInts().Count(),  data.PublicFloats().Count()};
}

/// Writes key 3 twice and reads it back: one entry, holding the second value.
template <class Set, class Get, class Index, class Value>
bool KeepsOneEntry(Data& data, Set set, Get get, Index index, Value first, Value second) {
    set(data, 3, first);
    set(data, 3, second);
    // In each row the second value differs from Value{}, so a lost entry cannot pass as the
    // default. Index 0 alone would not rule out a duplicate further back; the counts do that.
    return get(data, 3, Value{}) == second && index(data, 3) == 0;
}

TEST(CustomValues, EachScopeAndKindKeepsItsOwnList) {
    const std::vector<std::function<bool(Data&)>> rows{
        [](Data& d) { return KeepsOneEntry(d, SetServerBoolean, GetServerBoolean, IndexOfServerBoolean, false, true); },
        [](Data& d) { return KeepsOneEntry(d, SetServerInt32, GetServerInt32, IndexOfServerInt32, 1, 9); },
        [](Data& d) { return KeepsOneEntry(d, SetServerFloat32, GetServerFloat32, IndexOfServerFloat32, 1.0f, 0.5f); },
        [](Data& d) {
            return KeepsOneEntry(d, SetPrivateBoolean, GetPrivateBoolean, IndexOfPrivateBoolean, false, true);
        },
        [](Data& d) { return KeepsOneEntry(d, SetPrivateInt32, GetPrivateInt32, IndexOfPrivateInt32, 1, 9); },
        [](Data& d) {
            return KeepsOneEntry(d, SetPrivateFloat32, GetPrivateFloat32, IndexOfPrivateFloat32, 1.0f, 0.5f);
        },
        [](Data& d) { return KeepsOneEntry(d, SetPublicBoolean, GetPublicBoolean, IndexOfPublicBoolean, false, true); },
        [](Data& d) { return KeepsOneEntry(d, SetPublicInt32, GetPublicInt32, IndexOfPublicInt32, 1, 9); },
        [](Data& d) { return KeepsOneEntry(d, SetPublicFloat32, GetPublicFloat32, IndexOfPublicFloat32, 1.0f, 0.5f); },
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Data hero;
        EXPECT_TRUE(rows[row](hero)) << row;
        std::vector<int> expected(rows.size(), 0);
        // Row 4, for example, writes a private int, so place 4 alone may read 1.
        expected[row] = 1;
        EXPECT_EQ(Counts(hero), expected) << row;
    }
}

TEST(CustomValues, AnUnsetKeyGivesTheDefaultInEveryScope) {
    Data hero;
    SetPrivateInt32(hero, 3, 7);
    // Key 3 is set in the private ints alone, so neither key 4 there nor key 3 in another scope
    // may find the 7.
    EXPECT_EQ(GetPrivateInt32(hero, 4, -2), -2);
    EXPECT_EQ(GetServerInt32(hero, 3, -2), -2);
    EXPECT_EQ(GetPublicInt32(hero, 3, -2), -2);
    EXPECT_TRUE(GetPublicBoolean(hero, 3, true));
    EXPECT_EQ(GetServerFloat32(hero, 3, 1.5f), 1.5f);
    EXPECT_EQ(IndexOfPublicInt32(hero, 3), -1);
}

} // namespace

} // namespace Fenwyr
