/*
 * Tests a dictionary that is stored as two parallel lists, one of keys and one of values. Loading
 * fills the lists and rebuilds the map from them; storing writes the map back into the lists, so
 * between the two the lists may lag behind the map. The later tests use scene references as keys,
 * where a key can die or must follow its object into a copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefSerialization.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/Json.h"
#include "game/Utils/SerializableDictionary.h"
#include "tests/support/HeadlessWorld.h"

using game::IntFloatDict;

namespace serializable_dictionary_tests {

class NamesById : public game::SerializableDictionary<std::int32_t, std::string> {};

// Has no data of its own; it exists so that a component reference can serve as a key.
class Slot : public engine::Component {};

class SlotsBySlot : public game::SerializableDictionary<engine::Ref<Slot>, std::string> {};

// A component wiring slots to labels, as a scene holds it.
class SlotLabels : public engine::Component {
public:
    SlotsBySlot labels;
    template <class V>
    void Visit(V& v) {
        // Exposes the dictionary as a field, which lets the copying of the component reach the
        // references inside it.
        v("labels", labels);
    }
};

}  // namespace serializable_dictionary_tests

using serializable_dictionary_tests::NamesById;

TEST(SerializableDictionaryTests, TheMapIsRebuiltFromTheListsUpToTheShorterOne) {
    NamesById names;
    engine::ReadJson(R"({"_keyData":[1,2,3],"_valueData":["a","b"]})", names);
    EXPECT_EQ(names.Count(), 2);
    EXPECT_EQ(names.At(1), "a");
    EXPECT_EQ(names.At(2), "b");
    EXPECT_FALSE(names.ContainsKey(3));
    // The lists stay as loaded until the next store rewrites them from the map.
    EXPECT_EQ(names.KeyData().size(), 3u);
    // Storing brings the lists down to the two pairs in the map, so the unmatched key 3 is gone
    // from here on.
    engine::ReadJson(engine::ToJson(names), names);
    EXPECT_EQ(names.KeyData().size(), 2u);
    EXPECT_EQ(names.ValueData().size(), 2u);
}

TEST(SerializableDictionaryTests, ALaterPairOfTheSameKeyWinsAndIsStoredOnce) {
    NamesById names;
    engine::ReadJson(R"({"_keyData":[4,4],"_valueData":["old","new"]})", names);
    EXPECT_EQ(names.Count(), 1);
    EXPECT_EQ(names.At(4), "new");
    EXPECT_EQ(engine::ToJson(names), R"({"_keyData":[4],"_valueData":["new"]})");
}

TEST(SerializableDictionaryTests, EmptyListsAndEmptyMaps) {
    IntFloatDict dict;
    dict.Set(1, 2.5f);
    // Loading replaces the contents: the pair set in code does not survive two empty lists.
    engine::ReadJson(R"({"_keyData":[],"_valueData":[]})", dict);
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_EQ(engine::ToJson(dict), R"({"_keyData":[],"_valueData":[]})");
}

TEST(SerializableDictionaryTests, ChangesInCodeReachTheListsAtTheNextStore) {
    IntFloatDict dict;
    engine::ReadJson(R"({"_keyData":[1,2],"_valueData":[0.5,1.5]})", dict);
    dict.Remove(1);
    dict.Add(7, 3);
    dict[2] = 9;
    // Key 1 is removed and key 7 added, but the lists still show the loaded state because nothing
    // has been stored yet.
    EXPECT_EQ(dict.KeyData(), (std::vector<std::int32_t>{1, 2}));
    IntFloatDict copy;
    engine::ReadJson(engine::ToJson(dict), copy);
    EXPECT_EQ(copy.Items(), dict.Items());
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.At(7), 3.0f);
    EXPECT_EQ(copy.At(2), 9.0f);
}

TEST(SerializableDictionaryTests, MapOperationsAndTheirErrors) {
    IntFloatDict dict;
    dict.Add(1, 0.25f);
    // Add refuses a key that is present and leaves its old value, unlike Set or the index
    // operator, which may be used to overwrite.
    EXPECT_THROW(dict.Add(1, 0.5f), engine::ArgumentException);
    EXPECT_EQ(dict.At(1), 0.25f);
    float value = 0;
    EXPECT_TRUE(dict.TryGetValue(1, value));
    EXPECT_EQ(value, 0.25f);
    // For a missing key, TryGetValue returns false, At throws and Find gives null, so callers
    // choose how a miss is reported.
    EXPECT_FALSE(dict.TryGetValue(2, value));
    EXPECT_THROW(dict.At(2), engine::KeyNotFoundException);
    EXPECT_EQ(dict.Find(2), nullptr);
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1));
}

TEST(SerializableDictionaryTests, AMissingReferenceKeyStopsTheRebuildKeepingThePairsBefore) {
    using serializable_dictionary_tests::Slot;
    testing_support::HeadlessWorld world;
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    serializable_dictionary_tests::SlotsBySlot labels;
    labels.Set(a.AddComponent<Slot>(), "left");
    labels.Set(b.AddComponent<Slot>(), "right");
    // Fills the lists from the map by hand, so that a key can be killed before the map is rebuilt
    // from them.
    labels.OnBeforeSerialize();
    EXPECT_THROW(labels.Set(engine::Ref<Slot>(), "none"), engine::ArgumentNullException);
    // Which slot comes first is left to the map's order, so the surviving key is read from the
    // list and not assumed to be the one on "A".
    const engine::Ref<Slot> first = labels.KeyData()[0];
    engine::DestroyImmediate(labels.KeyData()[1]->GetObject());
    // The rebuild starts from an empty map, adds the first pair and throws at the dead second key.
    // That leaves one pair, not the two from before.
    EXPECT_THROW(labels.OnAfterDeserialize(), engine::ArgumentNullException);
    EXPECT_EQ(labels.Count(), 1);
    EXPECT_TRUE(labels.ContainsKey(first));
}

TEST(SerializableDictionaryTests, AnInstantiatedCopyMapsToTheCopiedObjects) {
    using serializable_dictionary_tests::Slot;
    using serializable_dictionary_tests::SlotLabels;
    testing_support::HeadlessWorld world;
    engine::SceneObject& chair = engine::SceneObject::Create("Chair");
    Slot& left = engine::SceneObject::Create("Left", &chair.GetTransform()).AddComponent<Slot>();
    SlotLabels& wiring = chair.AddComponent<SlotLabels>();
    wiring.labels.Set(left, "weapon");
    // Copying the component copies its whole object with the children, so there is a second "Left"
    // for the key to point to.
    SlotLabels& copied = engine::Instantiate(wiring);
    ASSERT_EQ(copied.labels.Count(), 1);
    const auto& [key, label] = *copied.labels.begin();
    EXPECT_EQ(label, "weapon");
    ASSERT_TRUE(key.IsAlive());
    EXPECT_NE(key.Get(), &left);
    // Being different from the original is not enough: the key must refer to the slot on the child
    // of this very copy.
    EXPECT_EQ(&key->GetObject(), &copied.GetObject().GetChild(0));
}
