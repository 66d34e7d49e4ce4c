#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

class Partner : public engine::Copyable<Partner> {
public:
    float speed = 1.0f;
};

// A unit record as a template holds it: values, a list, a reference to a sibling.
class Record : public engine::Copyable<Record> {
public:
    int level = 0;
    std::string key;
    std::vector<int> grades;
    Ref<GameObject> marker;
    int awakeCount = 0;
    bool sawSiblingInAwake = false;

protected:
    void Awake() override {
        ++awakeCount;
        sawSiblingInAwake = GetComponent<Partner>() != nullptr;
    }
};

// Not copyable: the copy goes without it.
class Local : public engine::Behaviour {};

// Derived from a copyable kind without being Copyable itself: would come out as its base.
class Sliced : public Record {
public:
    int extra = 0;
};

struct Template {
    GameObject* root;
    GameObject* child;
    Record* record;
};

Template MakeTemplate() {
    GameObject* root = GameObject::Create("Unit");
    root->SetActive(false);  // a template never takes part itself
    root->tag = "PlayerHero";
    root->layer = 12;
    root->transform().SetPosition(Vector3(3, 0, 4));
    root->transform().SetEulerAngles(Vector3(0, 90, 0));
    root->transform().SetLocalScale(Vector3(2, 2, 2));
    auto* record = root->AddComponent<Record>();
    record->key = "Sword";
    record->grades = {1, 2};
    root->AddComponent<Partner>()->speed = 3.5f;
    root->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    root->AddComponent<engine::ShapeRenderer>()->color = engine::Color::red();
    GameObject* child = GameObject::Create("Pos", &root->transform());
    child->transform().SetLocalPosition(Vector3(1, 0, 0));
    GameObject::Create("Body0", &child->transform())->SetActive(false);
    record->marker = child;
    return {root, child, record};
}

}  // namespace

// A copy is a new tree with each component's present values; a value written on the
// template just before the copy shows on it; the template stays as it was.
TEST(InstantiateObject, CopiesTheTreeWithPresentValues) {
    engine::testing::World world;
    Template t = MakeTemplate();
    t.record->level = 7;  // written just before the spawn

    GameObject* copy = Instantiate(t.root);
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(t.root, copy);
    EXPECT_EQ("Unit", copy->name);
    EXPECT_EQ("PlayerHero", copy->tag);
    EXPECT_EQ(12, copy->layer);
    EXPECT_FALSE(copy->activeSelf());  // as the original
    EXPECT_EQ(Vector3(3, 0, 4), copy->transform().position());
    EXPECT_EQ(Vector3(2, 2, 2), copy->transform().localScale());

    auto* record = copy->GetComponent<Record>();
    ASSERT_NE(nullptr, record);
    EXPECT_NE(t.record, record);
    EXPECT_NE(t.record->GetInstanceID(), record->GetInstanceID());
    EXPECT_EQ(7, record->level);
    EXPECT_EQ("Sword", record->key);
    EXPECT_EQ((std::vector<int>{1, 2}), record->grades);
    EXPECT_EQ(t.child, record->marker.get());  // a reference is copied as it points
    EXPECT_EQ(3.5f, copy->GetComponent<Partner>()->speed);
    EXPECT_EQ(0.5f, copy->GetComponent<engine::SphereCollider>()->radius());
    EXPECT_EQ(engine::Color::red(), copy->GetComponent<engine::ShapeRenderer>()->color);

    ASSERT_EQ(1, copy->transform().childCount());
    engine::Transform* pos = copy->transform().GetChild(0);
    EXPECT_EQ("Pos", pos->gameObject()->name);
    EXPECT_EQ(Vector3(1, 0, 0), pos->localPosition());
    ASSERT_EQ(1, pos->childCount());
    EXPECT_FALSE(pos->GetChild(0)->gameObject()->activeSelf());

    // Nothing of an inactive copy wakes; switched on, it wakes once with its siblings there.
    world.Step();
    EXPECT_EQ(0, record->awakeCount);
    copy->SetActive(true);
    EXPECT_EQ(1, record->awakeCount);
    EXPECT_TRUE(record->sawSiblingInAwake);
    EXPECT_EQ(0, t.record->awakeCount);
    EXPECT_FALSE(t.root->activeSelf());
    EXPECT_EQ(7, t.record->level);
}

// The places a copy goes to, and a live (awake) original copied: the copy wakes afresh.
TEST(InstantiateObject, PlacesAndAFreshLife) {
    engine::testing::World world;
    Template t = MakeTemplate();
    t.root->SetActive(true);
    ASSERT_EQ(1, t.record->awakeCount);
    t.record->SetEnabled(false);

    GameObject* holder = GameObject::Create("PlayerHeros");
    holder->transform().SetPosition(Vector3(100, 0, 0));
    GameObject* under = Instantiate(t.root, &holder->transform());
    EXPECT_EQ(&holder->transform(), under->transform().parent());
    EXPECT_EQ(Vector3(3, 0, 4), under->transform().localPosition());
    EXPECT_EQ(Vector3(103, 0, 4), under->transform().position());
    auto* record = under->GetComponent<Record>();
    EXPECT_EQ(2, record->awakeCount);  // the original's count, copied, and its own wake
    EXPECT_FALSE(record->enabled());

    Record* placed = Instantiate<Record>(t.root, Vector3(10, 0, 5), Quaternion::identity(), &holder->transform());
    ASSERT_NE(nullptr, placed);
    EXPECT_EQ(Vector3(10, 0, 5), placed->transform().position());
    EXPECT_EQ(nullptr, Instantiate(static_cast<const GameObject*>(nullptr)));

    // A copy made under the original itself copies the original as it was.
    GameObject* inner = Instantiate(t.root, &t.root->transform());
    EXPECT_EQ(1, inner->transform().childCount());
    EXPECT_EQ(2, t.root->transform().childCount());
}

// The copy's collider is found where the copy stands; the template's, inactive, is not.
TEST(InstantiateObject, CopiedCollidersAreFoundWhereTheCopyStands) {
    engine::testing::World world;
    Template t = MakeTemplate();
    GameObject* copy = Instantiate(t.root, Vector3(50, 0, 5), Quaternion::identity());
    copy->SetActive(true);
    copy->layer = 13;  // the side's layer, set after the copy
    const auto found = engine::Physics::OverlapSphere(Vector3(50, 0, 5), 0.1f, 1 << 13);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(copy, found[0]->gameObject());
    EXPECT_TRUE(engine::Physics::OverlapSphere(Vector3(3, 0, 4), 2.0f).empty());
}

// A component that cannot be copied is left out with an error; so is one that would be cut
// down to its base.
TEST(InstantiateObject, UncopyableComponentsAreLeftOutAndLogged) {
    engine::testing::World world;
    GameObject* original = GameObject::Create("Odd");
    original->AddComponent<Local>();
    original->AddComponent<Sliced>()->extra = 4;
    original->AddComponent<Partner>();
    world.log().Clear();
    GameObject* copy = Instantiate(original);
    EXPECT_EQ(nullptr, copy->GetComponent<Local>());
    EXPECT_EQ(nullptr, copy->GetComponent<Record>());
    EXPECT_NE(nullptr, copy->GetComponent<Partner>());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Local"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Sliced"));
}
