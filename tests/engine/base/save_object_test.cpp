/*
 * Checks that a saved tree of named entries survives encoding, a trip through a file and decoding,
 * and that damaged or mismatched input is refused. One sample tree feeds the tests: it is written
 * to a temporary folder and loaded, rebuilt entry by entry with the streaming writer, or cut short
 * at each length. Bad files come back as failed results, while asking a tree for a wrong entry
 * throws from one getter and yields nothing from the other.
 */
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saving/save_object.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

enum class Stance : std::uint8_t { Calm, Wild };

// The values tell the stored kinds apart: 300 is too big for one byte, 1 << 40 for 32 bits, and
// mount is an entry without a value. The writer test repeats these entries in this order, so a
// change here must be made there too.
SaveObject SampleHero() {
    SaveObject sword("Item");
    sword.Add("sockets", std::vector{3, -4});
    SaveObject hero("Hero");
    hero.Add("name", "Şule");
    hero.Add("level", 300);
    hero.Add("stance", Stance::Wild);
    hero.Add("lastUpdate", std::int64_t{1} << 40);
    hero.Add("weight", 2.5f);
    hero.Add("isPkOn", true);
    hero.Add("mount", {});
    hero.Add("weapon", sword);
    hero.Add("kills", SaveIntMap{{9, 1}, {-2, 5}});
    return hero;
}

TEST(SaveObject, ReadsBackEveryKindAndIgnoresTrailingBytes) {
    const Testing::TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "hero.sav", SampleHero().Encode() + "left over"));
    // The file is readable, but its root is a Hero, so asking for a World must fail.
    EXPECT_FALSE(SaveObject::Load(folder / "hero.sav", "World"));
    const Result<SaveObject> hero = SaveObject::Load(folder / "hero.sav", "Hero");
    ASSERT_TRUE(hero) << hero.Reason();
    EXPECT_EQ(hero->Get<SaveIntMap>("kills"), (SaveIntMap{{9, 1}, {-2, 5}}));
    EXPECT_EQ(hero->Get<std::string>("name"), "Şule");
    EXPECT_EQ(hero->Get<int>("level"), 300);
    EXPECT_EQ(hero->Get<Stance>("stance"), Stance::Wild);
    EXPECT_EQ(hero->Get<std::int64_t>("lastUpdate"), std::int64_t{1} << 40);
    EXPECT_EQ(hero->Get<float>("weight"), 2.5f);
    EXPECT_TRUE(hero->Get<bool>("isPkOn"));
    EXPECT_EQ(hero->Get<SaveObject>("weapon").Get<std::vector<int>>("sockets"), (std::vector{3, -4}));
}

// A file with more behind its save, even far more than may be read, loads from its start and says what it leaves.
TEST(SaveObject, ReadsNoFurtherThanItsBoundAndWarnsOfWhatIsLeftOver) {
    const Testing::TemporaryFolder folder;
    std::vector<std::string> warnings;
    const Log::Listener listener([&](const Log::Entry& entry) {
        if (entry.kind == Log::Kind::Warning) {
            warnings.push_back(entry.message);
        }
    });
    const std::string hero = SampleHero().Encode();
    ASSERT_TRUE(Files::Write(folder / "hero.sav", hero));
    ASSERT_TRUE(SaveObject::Load(folder / "hero.sav", "Hero"));
    EXPECT_TRUE(warnings.empty());

    // With more behind the save than may be read at all, the exact number in the warning can't
    // come from counting the bytes that were read.
    const std::size_t appended = SaveObject::kMaxFileBytes + 100;
    ASSERT_TRUE(Files::Write(folder / "hero.sav", hero + std::string(appended, 'x')));
    const Result<SaveObject> loaded = SaveObject::Load(folder / "hero.sav", "Hero");
    ASSERT_TRUE(loaded) << loaded.Reason();
    EXPECT_EQ(loaded->Get<int>("level"), 300);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find(std::to_string(appended) + " bytes after its saved Hero"), std::string::npos)
        << warnings[0];
}

TEST(SaveObject, AWriterGivesTheBytesOfTheSameTreeAndHoldsToItsCounts) {
    // Ten counts the root's own entries, with weapon and shield as one each and sockets left out.
    // No call closes an object: once weapon has its one promised entry, kills goes to Hero again,
    // and shield, promised none, is complete at once.
    SaveWriter writer("Hero", 10);
    writer.Write("name", "Şule");
    writer.Write("level", 300);
    writer.WriteValue("stance", Stance::Wild);
    writer.Write("lastUpdate", std::int64_t{1} << 40);
    writer.Write("weight", 2.5f);
    writer.Write("isPkOn", true);
    writer.WriteValue("mount", {});
    writer.BeginObject("weapon", "Item", 1);
    writer.WriteValue("sockets", std::vector{3, -4});
    writer.WriteValue("kills", SaveIntMap{{9, 1}, {-2, 5}});
    writer.BeginObject("shield", "Item", 0);
    SaveObject hero = SampleHero();
    hero.Add("shield", SaveObject("Item"));
    EXPECT_EQ(writer.Finish(), hero.Encode());

    EXPECT_THROW(writer.Write("extra", 1), std::logic_error);
    // Hero is promised two entries and gets one, and weapon gets none of its one, so finishing
    // must throw.
    SaveWriter shortOne("Hero", 2);
    shortOne.BeginObject("weapon", "Item", 1);
    EXPECT_THROW(shortOne.Finish(), std::logic_error);
}

TEST(SaveObject, TellsMissingAndMistypedEntries) {
    const SaveObject hero = SampleHero();
    EXPECT_THROW(hero.Get<int>("gold"), SaveError);
    EXPECT_THROW(hero.Get<int>("name"), SaveError);
    // 300 is above 255, so the value is refused rather than cut down to 44.
    EXPECT_FALSE(hero.TryGet<std::uint8_t>("level"));
    EXPECT_FALSE(hero.TryGet<SaveObject>("mount"));
    EXPECT_EQ(hero.TryGet<std::string>("mount"), "");
    EXPECT_EQ(hero.TryGet<float>("level"), 300.0f);
}

TEST(SaveObject, RefusesCutAndOverlyDeepFiles) {
    const std::string bytes = SampleHero().Encode();
    // Stops one byte short of the whole, since the full length would decode.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(SaveObject::Decode(bytes.substr(0, length))) << length;
    }
    SaveObject nested("Box");
    // Each round moves the tree so far into a new box and then refills the moved-from variable,
    // which gives 201 boxes inside one another. Encoding them works; it is decoding that sets a
    // limit to the depth.
    for (int depth = 0; depth < 200; ++depth) {
        SaveObject outer("Box");
        outer.Add("inner", std::move(nested));
        nested = std::move(outer);
    }
    EXPECT_FALSE(SaveObject::Decode(nested.Encode()));
}

} // namespace
} // namespace Fenwyr::Engine
