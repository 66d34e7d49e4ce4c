#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

TEST(OrderedMapTest, TextKeysAreFoundFromViewsAndLiteralsAsExactNames) {
    engine::OrderedMap<std::string, int, engine::TextKeyHash> map;
    map.set("Passive_UndeadMageHero4_1", 1);
    map.set("Passive_UndeadMageHero4", 2);
    const auto& view = map;

    const std::string_view text = "Passive_UndeadMageHero4_1 and more";
    ASSERT_NE(view.find(text.substr(0, 25)), view.end());
    EXPECT_EQ(view.find(text.substr(0, 25))->second, 1);
    EXPECT_EQ(view.find(text.substr(0, 23))->second, 2) << "a shorter view is its own name";
    EXPECT_EQ(view.find(text.substr(0, 24)), view.end());
    EXPECT_EQ(map.find("Passive_UndeadMageHero4")->second, 2);
    map.find(std::string_view("Passive_UndeadMageHero4_1"))->second = 5;
    EXPECT_EQ(map.at("Passive_UndeadMageHero4_1"), 5);
    EXPECT_EQ(map.find(std::string("Passive_UndeadMageHero4_1")), map.begin());
}

// Keys that come and go: an erased key's storage goes to the next new key, so the map must
// still list exactly the live keys in insertion order, give a new key a fresh value, and let
// go of an erased value at once; a copy holds the live entries only.
TEST(OrderedMapTest, ErasedEntriesMakeRoomForNewKeysWithoutCarryingAnythingOver) {
    engine::OrderedMap<std::string, std::shared_ptr<int>> map;
    const auto list = [](const auto& m) {
        std::string out;
        for (const auto& [key, value] : m) out += key + "=" + (value ? std::to_string(*value) : "-") + " ";
        return out;
    };
    const std::shared_ptr<int> held = std::make_shared<int>(7);
    map.set("a_long_key_that_is_on_the_heap", held);
    map.set("b", std::make_shared<int>(2));
    map.set("c", std::make_shared<int>(3));
    EXPECT_EQ(2, held.use_count());

    EXPECT_TRUE(map.erase("a_long_key_that_is_on_the_heap"));
    EXPECT_FALSE(map.erase("a_long_key_that_is_on_the_heap"));
    EXPECT_EQ(1, held.use_count()) << "the erased value is let go at once";
    EXPECT_EQ("b=2 c=3 ", list(map));
    EXPECT_EQ(2u, map.size());
    EXPECT_EQ(map.end(), map.find("a_long_key_that_is_on_the_heap"));

    // The next new key takes the kept storage: empty value, at the end, found by its name.
    EXPECT_EQ(nullptr, map["d"]);
    map["d"] = std::make_shared<int>(4);
    EXPECT_EQ("b=2 c=3 d=4 ", list(map));
    EXPECT_EQ(4, *map.at("d"));
    EXPECT_EQ(map.begin() + 2, map.find("d"));
    EXPECT_FALSE(map.contains("a_long_key_that_is_on_the_heap"));

    // Erasing from the middle moves the later entries up; each is found where it now is.
    map.erase("b");
    map.set("a_long_key_that_is_on_the_heap", std::make_shared<int>(1));
    map.set("c", std::make_shared<int>(30));  // replaced in place
    EXPECT_EQ("c=30 d=4 a_long_key_that_is_on_the_heap=1 ", list(map));
    for (auto it = map.begin(); it != map.end(); ++it) EXPECT_EQ(it, map.find(it->first)) << it->first;

    const engine::OrderedMap<std::string, std::shared_ptr<int>> copy = map;
    map.erase("c");
    map.set("e", nullptr);
    EXPECT_EQ("c=30 d=4 a_long_key_that_is_on_the_heap=1 ", list(copy));
    EXPECT_EQ("d=4 a_long_key_that_is_on_the_heap=1 e=- ", list(map));

    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    map.set("f", nullptr);
    EXPECT_EQ("f=- ", list(map));
}
