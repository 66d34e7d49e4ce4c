#include <gtest/gtest.h>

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
