/*
 * Asks the sprite store for pictures by item, card, sheet and monster and compares the names of
 * what comes back. The icons are answered at once after InitIE, from small tables written for the
 * test. Monster sheets and skill pictures are loaded by routines that hand their result to a
 * callback.
 */
#include "presentation/sprite/SpriteStore.h"

#include "engine/assets/Resources.h"
#include "support/AssetServices.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

using testing::IsEmpty;

// Turns a missing sprite into a word, so that a lookup that finds nothing can stand in the same
// list as the others.
std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->name() : "nothing"; }

class Sprites : public DatabaseTest {
protected:
    const Ref<Object> launch = MakeLaunchObjectWithAssets();
    SpriteStore& store = *SpriteStore::Instance();
};

TEST_F(Sprites, IconsAnswerAtOnceAfterThePreload) {
    SetTable("MMonsters", "id,rank\n7,3");
    SetTable("MItems", "id,itemId,type,charId\n1,1,1,0\n2,10007,2,7\n3,2,2,8");
    SetTable("MCards", "id,rank\n5,4");
    RunToEnd(store.InitIE());
    EXPECT_THAT(TakeErrors(), testing::Each("ERROR Asset : package:ui_texture"));

    // Item 10007 is an egg of monster 7, whose rank of 3 leads to gachapacksmall_2. Card 5 has
    // rank 4 and gets picture 4. An item that is in no table still gets the picture of its own
    // number, if there is one.
    const std::pair<SpritePtr, const char*> cases[] = {
        {store.GetItemSprite(1), "1"},
        {store.GetItemSprite(99999), "99999"},
        {store.GetItemSprite(10007), "gachapacksmall_2"},
        {store.GetItemSprite(2), "2"},  // An egg whose monster is missing.
        {store.GetItemSprite(3), "nothing"},
        {store.GetCardSprite(5), "4"},
        {store.GetCardSprite(6), "nothing"},
        {store.GetEquipmentSprite(25), "25"},
        {store.GetGachaCardSprite(1, false), "gachapack_6"},
        {store.GetGachaBoxSprite(1, false), "gachapack_12"},
        {store.GetStorySprite("STORY_1", 3), "story_1"},
        {store.GetUiSprite("no such picture"), "nothing"},
    };
    for (const auto& [sprite, name] : cases) EXPECT_EQ(NameOf(sprite), name);
}

TEST_F(Sprites, AnIndexOutsideASheetGivesItsSecondPicture) {
    Resources::Provide("ui_texture/spare.png", Bitmap(3, 1).ToPng());
    Resources::Provide("ui_texture/spare.cut", "grid: [3, 1]");
    EXPECT_EQ(NameOf(store.GetUiSprite("Frame", 2)), "spare_2");
    // The sheet has pictures 0 to 2. Index 3 and index -1 both lie outside it and give picture 1.
    EXPECT_EQ(NameOf(store.GetUiSprite("Frame", 3)), "spare_1");
    EXPECT_EQ(NameOf(store.GetUiSprite("Frame", -1)), "spare_1");
}

TEST_F(Sprites, HoldersShareOneSheetAndCannotClearItForEachOther) {
    SpriteList first, second;
    EXPECT_THAT(store.TryGetAllMonsterSprite(1), IsEmpty());
    // The first load is only started here, and the second request for the same sheet comes before
    // anyone has waited for it. Both callbacks must still receive the full sheet.
    AssetLoader::Instance()->StartRoutine(store.GetAllMonsterSprite(1, [&](SpriteList sheet) { first = sheet; }));
    RunToEnd(store.GetAllMonsterSprite(1, [&](SpriteList sheet) { second = sheet; }));
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first, second);

    // Each holder has a list of its own, so emptying this one leaves the store's list whole.
    first.clear();
    EXPECT_EQ(store.TryGetAllMonsterSprite(1), second);
}

TEST_F(Sprites, WhatCannotBeLoadedNeverCallsBack) {
    int calls = 0;
    RunToEnd(store.GetAllMonsterSprite(-5, [&](SpriteList) { ++calls; }));
    RunToEnd(store.GetSkillSprite(-5, [&](SpritePtr) { ++calls; }));
    EXPECT_EQ(calls, 0);
    // A sheet that does exist calls back once, which shows that the silence above is not simply
    // how these loads behave.
    RunToEnd(store.GetMonsterShadow([&](SpriteList) { ++calls; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace gf
