#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/FileIO.h"
#include "engine/io/SaveStore.h"
#include "tests/support/World.h"

using engine::BigInteger;
using engine::DateTime;
using engine::SaveStore;

namespace {

struct Pair {
    int a = 0;
    std::string b;
};
#define PAIR_FIELDS(X) X(a) X(b)
ENGINE_JSON_RECORD(Pair, PAIR_FIELDS)

class SaveStoreTest : public ::testing::Test {
protected:
    engine::testing::World world;
    std::filesystem::path file = world.dataDir() / "save.json";

    // What the next launch of the game would read.
    SaveStore Reopen() { return SaveStore(file); }

    void WriteRaw(const std::string& text) {
        std::ofstream out(file, std::ios::trunc);
        out << text;
    }
};

}  // namespace

TEST_F(SaveStoreTest, EveryTypeReadsBackAndAbsentKeysGiveTheDefault) {
    SaveStore store(file);
    DateTime when = DateTime::FromDate(2026, 12, 26, 9, 30, 5).AddSeconds(0.25);
    BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
    store.Save("i", 42);
    store.Save("b", true);
    store.Save("s", std::string("text"));
    store.Save("f", 0.1f);
    store.Save("d", when);
    store.Save("big", huge);
    store.Save("rec", Pair{7, "x"});
    store.Save("list", std::vector<Pair>{{1, "a"}, {2, "b"}});

    SaveStore again = Reopen();
    EXPECT_EQ(again.Load("i", 0), 42);
    EXPECT_TRUE(again.Load("b", false));
    EXPECT_EQ(again.Load<std::string>("s", ""), "text");
    EXPECT_EQ(again.Load("f", 0.0f), 0.1f);
    EXPECT_EQ(again.Load("d", DateTime()), when);
    EXPECT_EQ(again.Load("big", BigInteger()), huge);
    EXPECT_EQ(again.Load("rec", Pair()).b, "x");
    EXPECT_EQ(again.Load("list", std::vector<Pair>()).size(), 2u);
    EXPECT_EQ(again.Load("missing", 5), 5);
    // A key read as another type than it holds gives the default.
    EXPECT_EQ(again.Load("s", 9), 9);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "another type"));
}

TEST_F(SaveStoreTest, CacheWritesEverythingInOneStore) {
    SaveStore store(file);
    store.Save("kept", 1);
    SaveStore::Cache cache = store.OpenCache();
    cache.Save("a", 2);
    cache.Save("b", 3);
    EXPECT_FALSE(Reopen().KeyExists("a")) << "nothing reaches the file before the store";
    ASSERT_TRUE(cache.Store());
    SaveStore again = Reopen();
    EXPECT_EQ(again.Load("a", 0), 2);
    EXPECT_EQ(again.Load("b", 0), 3);
    EXPECT_EQ(again.Load("kept", 0), 1);
}

TEST_F(SaveStoreTest, DeletesKeysAndTheFile) {
    SaveStore store(file);
    store.Save("a", 1);
    store.Save("b", 2);
    store.DeleteKey("a");
    EXPECT_FALSE(Reopen().KeyExists("a"));
    EXPECT_TRUE(Reopen().KeyExists("b"));
    store.DeleteFile();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(Reopen().KeyExists("b"));
}

TEST_F(SaveStoreTest, CorruptFileIsKeptAsideAndReadsAsEmpty) {
    WriteRaw("{ this is not json");
    SaveStore store(file);
    EXPECT_EQ(store.Load("a", 11), 11);
    bool keptAside = false;
    for (auto& entry : std::filesystem::directory_iterator(world.dataDir())) {
        if (entry.path().filename().string().find("save.json.corrupt-") == 0) {
            keptAside = true;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "{ this is not json");
        }
    }
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "save.json"));
    // The next write makes a fresh file and leaves the corrupt copy alone.
    store.Save("a", 1);
    EXPECT_EQ(Reopen().Load("a", 0), 1);
}

TEST_F(SaveStoreTest, CorruptFileFallsBackToTheLastGoodBackup) {
    SaveStore store(file);
    store.Save("gold", 100);
    store.Save("gold", 200);  // the backup now holds 100
    WriteRaw("garbage");
    EXPECT_EQ(Reopen().Load("gold", 0), 100);
}

TEST_F(SaveStoreTest, AFileThatCannotBeReadIsKeptAsideAndNeverWrittenOver) {
    {
        SaveStore store(file);
        store.Save("gold", 100);
        store.Save("gold", 200);  // the backup now holds 100
    }
    // Something the store cannot read stands where the file was (a folder: unreadable for anyone).
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");

    SaveStore store = Reopen();
    EXPECT_EQ(store.Load("gold", 0), 100) << "the last good backup";
    ASSERT_EQ(store.keptAside().size(), 1u);
    const std::filesystem::path kept = store.keptAside()[0];
    EXPECT_TRUE(std::filesystem::is_directory(kept / "inside"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "cannot be read"));

    // Saves go on, and however many there are, the unreadable file stays where it was put.
    for (int gold : {300, 400, 500}) ASSERT_TRUE(store.Save("gold", gold));
    EXPECT_EQ(Reopen().Load("gold", 0), 500);
    EXPECT_TRUE(std::filesystem::is_directory(kept / "inside"));
}

TEST_F(SaveStoreTest, AFileNestedTooDeeplyIsSetAsideAndTheBackupPlayed) {
    // 100,000 lists inside one another loaded once and overflowed the stack at the next
    // save, at every start. Now such a file does not parse, under a key or as the whole file.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string texts[] = {R"({"gold": {"type": "int", "value": 7}, "junk": {"type": "json", "value": )" + deep + "}}",
                                 deep};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        std::filesystem::remove_all(world.dataDir());
        std::filesystem::create_directories(world.dataDir());
        {
            SaveStore store(file);
            store.Save("gold", 100);
            store.Save("gold", 200);  // the backup now holds 100
        }
        WriteRaw(text);
        world.log().Clear();

        SaveStore store = Reopen();
        EXPECT_EQ(store.Load("gold", 0), 100) << "the last good backup";
        ASSERT_EQ(store.keptAside().size(), 1u);
        EXPECT_EQ(engine::FileIO::ReadAllText(store.keptAside()[0]), text) << "the deep file is kept as it was";
        EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "nested deeper than 64 levels"));
        ASSERT_TRUE(store.Save("gold", 300));
        EXPECT_EQ(Reopen().Load("gold", 0), 300);
    }
}

TEST_F(SaveStoreTest, ABadFileThatCannotBeSetAsideIsNotWrittenOver) {
    // A name so long that the set-aside name cannot be made beside it.
    const std::filesystem::path longFile = world.dataDir() / (std::string(240, 's') + ".json");
    {
        std::ofstream out(longFile);
        out << "{ broken";
    }
    SaveStore store(longFile);
    EXPECT_EQ(store.Load("a", 5), 5);
    EXPECT_TRUE(store.keptAside().empty());
    EXPECT_FALSE(store.Save("a", 1));
    EXPECT_EQ(engine::FileIO::ReadAllText(longFile), "{ broken");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "is not written over"));
    EXPECT_EQ(store.Load("a", 5), 1) << "the game keeps what it holds";
}

TEST_F(SaveStoreTest, ABadFileThatCannotBeSetAsideStillLetsTheBackupPlay) {
    // As above, the set-aside name cannot be made; this time a good backup stands beside it.
    const std::filesystem::path longFile = world.dataDir() / (std::string(240, 's') + ".json");
    {
        SaveStore store(longFile);
        store.Save("gold", 100);
        store.Save("gold", 200);  // the backup now holds 100
    }
    {
        std::ofstream out(longFile, std::ios::trunc);
        out << "{ broken";
    }
    SaveStore store(longFile);
    EXPECT_EQ(store.Load("gold", 0), 100) << "the last good backup, not a new game";
    EXPECT_TRUE(store.keptAside().empty());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "read its backup"));

    // The bad file is still not written over, and neither is the backup.
    EXPECT_FALSE(store.Save("gold", 300));
    EXPECT_EQ(engine::FileIO::ReadAllText(longFile), "{ broken");
    EXPECT_EQ(SaveStore(engine::FileIO::BackupPath(longFile)).Load("gold", 0), 100);
    EXPECT_EQ(store.Load("gold", 0), 300) << "the game keeps what it holds";
}

TEST_F(SaveStoreTest, AFileWithValuesThatCannotBeUsedIsCopiedAsideOnceBeforeItIsWrittenOver) {
    WriteRaw(R"({"gold": {"type": "string", "value": "lots"}, "gem": {"type": "int", "value": "x"},)"
             R"( "ruby": {"type": "int", "value": 2.5}, "steel": {"type": "int", "value": 1e300},)"
             R"( "exp": {"type": "int", "value": 3000000000}, "stone": {"type": "int", "value": 7}})");
    const std::string original = engine::FileIO::ReadAllText(file).value();
    SaveStore store(file);
    EXPECT_EQ(store.Load("gold", 1), 1);
    EXPECT_EQ(store.Load("gem", 2), 2);
    // A whole number is read as stored or not at all: no fraction cut off, no wrapped overflow.
    EXPECT_EQ(store.Load("ruby", 3), 3);
    EXPECT_EQ(store.Load("steel", 4), 4);
    EXPECT_EQ(store.Load("exp", 5), 5);
    EXPECT_EQ(store.Load("stone", 0), 7);
    ASSERT_EQ(store.keptAside().size(), 1u) << "one copy, however many values are bad";
    const std::filesystem::path copy = store.keptAside()[0];
    EXPECT_EQ(engine::FileIO::ReadAllText(copy), original);
    EXPECT_EQ(engine::FileIO::ReadAllText(file), original) << "the file itself is still read";

    // The game writes its defaults over the bad values; the copy keeps what the player had.
    ASSERT_TRUE(store.Save("gold", 1));
    ASSERT_TRUE(store.Save("gem", 2));
    EXPECT_EQ(Reopen().Load("gold", 0), 1);
    EXPECT_EQ(engine::FileIO::ReadAllText(copy), original);

    // Good values never make a copy.
    SaveStore fine = Reopen();
    EXPECT_EQ(fine.Load("stone", 0), 7);
    EXPECT_TRUE(fine.keptAside().empty());
}

TEST_F(SaveStoreTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    SaveStore store(file);
    // Before, this write threw, and so did every later one: the store had kept the text.
    ASSERT_TRUE(store.Save("es_userName", std::string("Ann\xFF")));
    ASSERT_TRUE(store.Save("gold", 5));
    SaveStore again = Reopen();
    EXPECT_EQ(again.Load<std::string>("es_userName", ""), "Ann\xEF\xBF\xBD");
    EXPECT_EQ(again.Load("gold", 0), 5);
    EXPECT_TRUE(again.keptAside().empty()) << "the file parses";
}

TEST_F(SaveStoreTest, ACrashBetweenTempWriteAndRenameLeavesTheLastGoodFile) {
    SaveStore store(file);
    store.Save("gold", 100);
    engine::FileIO::SetFailBeforeRenameForTests(true);
    EXPECT_FALSE(store.Save("gold", 999));
    engine::FileIO::SetFailBeforeRenameForTests(false);
    EXPECT_EQ(Reopen().Load("gold", 0), 100);
    // The game still holds the newer value and writes it with the next save.
    EXPECT_EQ(store.Load("gold", 0), 999);
    ASSERT_TRUE(store.Save("other", 1));
    EXPECT_EQ(Reopen().Load("gold", 0), 999);
}

TEST(DateTime, ConvertsCivilDatesAndIsoText) {
    DateTime d = DateTime::FromDate(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.ToIso8601(), "2024-02-29T23:59:58.0000000Z");
    EXPECT_EQ(DateTime::Parse(d.ToIso8601()), d);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58Z"), d);
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_FALSE(DateTime::Parse("2024-13-01T00:00:00Z"));
    EXPECT_FALSE(DateTime::Parse("yesterday"));
    EXPECT_DOUBLE_EQ(d.AddSeconds(2.5).SecondsSince(d), 2.5);
}
