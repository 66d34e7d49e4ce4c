/*
 * Checks what a card face shows for a card, a level and a price. SetCard takes the values and Init
 * then draws them, so a test calls them in that order and reads the result from the images, labels
 * and button. Init looks up the row, the grade colours and the player's balance at that moment,
 * and replaces the button's listener. The face is used again and again within a test, so anything
 * left over from an earlier draw would be noticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSlot.h"
#include "game/foundation/SaveManager.h"
#include "tests/game/cards/CardFixture.h"

using engine::GameObject;

namespace {

// A face with its picture, background, name and level labels (each under a parent of its
// own), description, cost area and button, over a card table of one priced level card.
class CardSlotTest : public CardFixture {
protected:
    SaveManager* save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    CardSlot* face = nullptr;
    engine::Button* button = nullptr;
    GameObject* costArea = nullptr;
    // The colours differ in their red part alone, so a failed comparison shows at once which index
    // was taken.
    const engine::Color colours[3] = {{0.1f, 0, 0, 1}, {0.2f, 0, 0, 1}, {0.3f, 0, 0, 1}};

    template <class T>
    T* Part(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform())->AddComponent<T>();
    }

    void SetUp() override {
        // The base setup comes first, as the rows and colours below go into the card manager it
        // provides.
        CardFixture::SetUp();
        engine::Localization::SetTerms({{"Boost", "Gain {0}"}, {"NameBoost", "Boost"}});
        CardData& row = AddCard("Boost");
        row.cardgroup = "SelectCardPerLv";
        row.perlevel1 = 2;
        row.isname = true;
        GameObject* root = GameObject::Create("Face");
        face = root->AddComponent<CardSlot>();
        button = root->AddComponent<engine::Button>();
        face->button = button;
        face->cardImage = Part<engine::Image>(root, "Image");
        face->bg = Part<engine::Image>(root, "Bg");
        // Name and level get a parent each because the face shows or hides the label's parent, not
        // the label; under a shared parent, hiding the level would hide the name as well.
        face->cardName = Part<engine::Text>(GameObject::Create("NameArea", &root->transform()), "Name");
        face->cardLv = Part<engine::Text>(GameObject::Create("LvArea", &root->transform()), "Lv");
        face->cardDesc = Part<engine::Text>(root, "Desc");
        costArea = GameObject::Create("Cost", &root->transform());
        face->costTrans = &costArea->transform();
        face->costText = Part<engine::Text>(costArea, "CostText");
        face->costImage = Part<engine::Image>(costArea, "CostImage");
        for (const engine::Color& c : colours) manager->gradeColor.push_back(c);
        // Lets the newly made components start before a test uses them.
        world.Step();
    }
    void TearDown() override { engine::Localization::Clear(); }

    // Looks at the parent's own switch, which is what Init changes for the level.
    bool LevelShown() const { return face->cardLv->transform().parent()->gameObject()->activeSelf(); }
};

// The level picks the colour by index, held within 0 to 2: level 2 takes the third colour, and so
// does level 7. At 0 and -1 the label is hidden, but the texts are written as for level 1, so the
// description reads 2 × 1 = 2.0.
TEST_F(CardSlotTest, TheLevelShownPicksColourLabelAndDescription) {
    struct Case {
        int userLv;
        int colour;
        bool labelShown;
        const char* label;
        const char* desc;
    };
    const Case cases[] = {
        {0, 0, false, "Lv. 1", "Gain <color=green>2.0</color>"},
        {-1, 0, false, "Lv. 1", "Gain <color=green>2.0</color>"},  // the mastery popup
        {2, 2, true, "Lv. 2", "Gain <color=green>4.0</color>"},
        {7, 2, true, "Lv. 7", "Gain <color=green>14.0</color>"},  // beyond the colours: the last
    };
    for (const Case& c : cases) {
        // The second argument stays 3 while the expected colour changes, so the colour must come
        // from the level and not from this number.
        face->SetCard("Boost", 3, c.userLv, 0, 0);
        face->Init(nullptr, false, false);
        EXPECT_EQ(face->bg->color, colours[c.colour]) << c.userLv;
        EXPECT_EQ(LevelShown(), c.labelShown) << c.userLv;
        EXPECT_EQ(face->cardLv->text, c.label) << c.userLv;
        EXPECT_EQ(face->cardDesc->text, c.desc) << c.userLv;
        EXPECT_TRUE(face->cardName->transform().parent()->gameObject()->activeSelf());
    }
    face->SetCard("Boost", 3, 2, 0, 0);
    // The last argument of Init wraps the level label in green; the level itself stays the same.
    face->Init(nullptr, false, true);
    EXPECT_EQ(face->cardLv->text, "<color=green>Lv. 2</color>");

    manager->gradeColor.clear();
    // Set to blue beforehand so that the white found afterwards must have been written by Init.
    face->bg->color = engine::Color(0, 0, 1, 1);
    face->Init(nullptr, false, false);
    EXPECT_EQ(face->bg->color, engine::Color::white()) << "no colours: white";
}

// The player holds 100 gold and 10 gems, and a ruby price is measured against the gems. A price
// equal to the balance can be paid: 100 of 100 is white, while 120 gold or 11 rubies turn red.
// Without a price the cost area is hidden and the button stays on.
TEST_F(CardSlotTest, AShortBalanceTurnsThePriceRedAndTheButtonOff) {
    save->userDataPlayer.gold = engine::BigInteger(100);
    save->userDataPlayer.gem = 10;
    struct Case {
        const char* what;
        int gold, ruby;
        bool costShown;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {"no price", 0, 0, false, nullptr, false},
        {"gold held", 100, 0, true, "100", false},
        {"gold short", 120, 0, true, "120", true},
        {"ruby short", 0, 11, true, "11", true},
    };
    int clicks = 0;
    for (const Case& c : cases) {
        face->SetCard("Boost", 3, 1, c.gold, c.ruby);
        face->Init([&] { ++clicks; }, true, false);
        EXPECT_EQ(costArea->activeSelf(), c.costShown) << c.what;
        EXPECT_EQ(button->interactable, !c.red) << c.what;
        if (c.text) {
            EXPECT_EQ(face->costText->text, c.text) << c.what;
            EXPECT_EQ(face->costText->color, c.red ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1)) << c.what;
        }
        EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 1) << "the old listener is replaced";
    }
    // Invoke runs the event directly, so the listener is called although the last case left the
    // button off. After four draws a single click must count once.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // The callback is passed but not attached, and the listener from the earlier draws has to go
    // as well.
    face->Init([&] { ++clicks; }, false, false);
    EXPECT_EQ(button->onClick.GetRuntimeListenerCount(), 0) << "no listener without activeBtn";
}

TEST_F(CardSlotTest, ANameWithoutARowLeavesTheFaceAsItWas) {
    face->SetCard("Boost", 3, 2, 0, 0);
    face->Init(nullptr, false, false);
    // Asks for level 1 on purpose: had the face been redrawn, the label and description would no
    // longer show level 2.
    face->SetCard("Nothing", 3, 1, 0, 0);
    face->Init(nullptr, false, false);
    EXPECT_EQ(face->cardLv->text, "Lv. 2");
    EXPECT_EQ(face->cardDesc->text, "Gain <color=green>4.0</color>");
}

}  // namespace
