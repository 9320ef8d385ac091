/*
 * Plays the field with the main character: walks, cameras, fading obstacles, sounds, dropped items
 * and warps between maps. The tests enter a map, steer by a tap, by setting targ or by Teleport,
 * and let frames run until a condition holds. A change of map replaces the objects of the scene,
 * so a Ref from before it turns false, and some tests wait for just that. Hero, Legs and Position
 * look the character up at each call and so follow it into the new scene, while the static fields
 * of WarpPoint carry the destination across.
 */
#include <fmt/format.h>

#include "combat/drop/ItemParameter.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/pool/ObjectPool.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/object/Scenes.h"
#include "field/actor/JumpingScript.h"
#include "field/actor/Player.h"
#include "field/camera/CameraController.h"
#include "field/map/GroundGenerate.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "field/movement/MovementController.h"
#include "field/npc/NPC.h"
#include "presentation/actor/BlockFadeManager.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/effect/ParticlePool.h"
#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundPlayer.h"
#include "rules/CharacterParameter.h"
#include "rules/boost/Products.h"
#include "support/FieldTest.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

class WalkingTest : public FieldTest {
protected:
    static MovementController& Legs() { return *Hero().movementController(); }
    static Vec2 Position() { return Hero().object().position(); }
    // Empty while no walk is marked, so the tests also use it to tell that a walk has ended.
    static Ref<Object> Marker() { return Object::FindActive("walkTarget(Clone)"); }

    // Inactive crowns are included because obstacles far from the character are switched off, and
    // the farthest one is most likely among them.
    static Ref<BlockFadeManager> FarthestCrown() {
        return std::ranges::max(
            GameMainController::Instance()->object().GetAllInChildren<BlockFadeManager>(Inactive::Include), {},
            [](Ref<BlockFadeManager> each) { return Distance(Vec2(each->object().position()), Position()); });
    }

    // Considers only warps that can be used. A map without one to the wanted place makes at(0)
    // throw, which fails the test there instead of going on with a wrong warp.
    static Object& WarpTo(MAPENUM map) {
        std::vector<Ref<WarpPoint>> warps = Object::FindComponents<WarpPoint>();
        std::erase_if(warps, [map](Ref<WarpPoint> warp) { return !warp->warpAble || warp->toMap != map; });
        return warps.at(0)->object();
    }

    // The id may come from any of the sound enums and is passed on as a number; the type tells
    // which of them it belongs to. The result can be empty, so callers test it before use.
    template <class Id>
    static Ref<SoundPlayer> Sounding(eSoundType type, Id id) {
        return Sound::Instance()->FindPlayer(type, static_cast<int>(id));
    }
};

TEST_F(WalkingTest, ATapMarksTheCellAndTheCharacterHopsThereRoundAWall) {
    // The wall fills column 17 from row 13 to row 17, so a walk along row 15 to (20, 15) has to
    // leave its row to get past.
    EnterYard({{17, 13}, {17, 14}, {17, 15}, {17, 16}, {17, 17}});
    Play("tapcell 20 15\nwait 0.1");
    EXPECT_EQ(Vec2(Marker()->position()), Vec2(20, 15));

    float highest = 0;
    bool dusty = false, heard = false;
    // The checks run on each frame because a hop, a puff of smoke and a jump sound are brief:
    // looking only at the end would miss them, and a step through the wall as well.
    PlayUntil([&] {
        EXPECT_FALSE(MapData::Instance()->IsBlock(Legs().curr.x, Legs().curr.y));
        highest = std::max(highest, Hero()._jumpScript()->object().localPosition().y);
        dusty = dusty || Hero().object().Find("walksmoke(Clone)");
        heard = heard || Sounding(eSoundType::SE, SE_GAME::player_jump);
        return !Marker();
    });
    EXPECT_EQ(Position(), Vec2(20, 15));
    EXPECT_GT(highest, 0.2f);
    EXPECT_TRUE(dusty);
    EXPECT_TRUE(heard);
    // Gives the last hop time to land before the jump offset must be exactly zero.
    Wait(0.5f);
    EXPECT_EQ(Hero()._jumpScript()->object().localPosition(), Vec3(0));

    // A tap on a wall cell ends beside it: coming from (20, 15), the character stops at (18, 15).
    // A tap on the cell it then stands on must leave no marker behind.
    WalkTo({17, 15});
    EXPECT_EQ(Position(), Vec2(18, 15));
    WalkTo({18, 15});
    EXPECT_FALSE(Marker());
}

TEST_F(WalkingTest, APuffBackInThePoolIsNotTakenFromWhoeverHasItNow) {
    EnterYard();
    WalkTo({17, 15});
    const Ref<Object> puff = Hero().object().Find("walksmoke(Clone)");
    ASSERT_TRUE(puff);
    // Puts the puff back by hand while it still hangs on the character, as if its effect had run
    // out.
    puff->Get<ParticlePool>()->Release();
    const Ref<Object> stranger = Object::Create("stranger");
    bool isTaken = false;
    // The pool may hand out other puffs first, so several are taken until this very one, known by
    // its instanceId, belongs to the stranger.
    for (int i = 0; i < 10 && !isTaken; ++i) {
        const Ref<ParticleGroup> taken = ParticleHelper::Instance()->StartParticle(EFFECT::walksmoke, stranger);
        taken->rootParticleSystem()->loop = true;  // So that it stays the stranger's.
        isTaken = taken->object().instanceId() == puff->instanceId();
    }
    ASSERT_TRUE(isTaken);

    // The new walk needs a puff again. It must get another one, as the one it used before is now a
    // child of the stranger.
    WalkTo({20, 15});
    EXPECT_EQ(puff->parent(), stranger);
    EXPECT_TRUE(Hero().object().Find("walksmoke(Clone)"));
}

TEST_F(WalkingTest, TheCharacterFacesItsWayAndIsDrawnOnItsRow) {
    EnterYard();
    const SpriteManager& look = *Hero().spriteManager;
    EXPECT_EQ(look.sprHead->sortingOrder, 61);

    // Going up the map shows the character from behind: the second sprite, no eyes, and the
    // flipped rotation for this direction. The walk down to (14, 14) undoes all of it.
    WalkTo({19, 19});
    EXPECT_EQ(look.object().localRotation(), Define::vFlip);
    EXPECT_EQ(look.sprHead->sprite, look.sprObj[1]);
    EXPECT_FALSE(look.sprEye->object().IsActive());
    EXPECT_EQ(look.sprHeadEquip->sortingOrder, 42);

    Wait(4);  // For the camera, or the ground would slide under the tap.
    WalkTo({14, 14});
    EXPECT_EQ(look.object().localRotation(), Vec3(0));
    EXPECT_EQ(look.sprHead->sprite, look.sprObj[0]);
    // Rows lower on the map get higher orders and so are drawn in front: 66 here on row 14 against
    // 42 on row 19.
    EXPECT_EQ(look.sprHeadEquip->sortingOrder, 66);
}

TEST_F(WalkingTest, TheCameraTrailsAndStopsAtTheEdgesOfBothViews) {
    EnterYard();
    // Each rest lies inside the map, short of the corner the character stands on, because the
    // camera stops where its view would show too much beyond the edge. The far view sees more and
    // therefore stops sooner: at 8 rather than 3 by the lower corner.
    const struct {
        bool zoom;
        int corner;
        float size;
        Vec2 rest;
    } cases[] = {{false, 0, 24, {8, 8}}, {false, 29, 24, {22, 21}}, {true, 0, 14, {3, 3}}, {true, 29, 14, {27, 24}}};
    for (const auto& c : cases) {
        Saved().ZoomOn = c.zoom;
        // The setting alone changes nothing on screen; SwitchMode applies it, so it has to come
        // after the assignment.
        CameraController::Instance()->SwitchMode();
        Legs().Teleport(c.corner, c.corner);
        Wait(0.2f);
        // Still more than a unit away after 0.2 seconds, which shows that the camera eases and
        // does not jump with the character.
        EXPECT_GT(Distance(Vec2(Camera::Main()->object().position()), c.rest), 1);
        Wait(6);
        EXPECT_LT(Distance(Vec2(Camera::Main()->object().position()), c.rest), 0.1f);
        EXPECT_EQ(Camera::Main()->size, c.size);
    }
}

TEST_F(WalkingTest, TheSceneryCameraSeesTheGroundAsTheFieldCameraDoesAndSpreadsWhatLeans) {
    EnterYard();
    CameraController& controller = *CameraController::Instance();
    // References, so that the loop below reads each camera's current position and angle after
    // every switch of view.
    const Camera &flat = *Camera::Main(), &deep = *controller.Camera3D_C;
    ASSERT_EQ(Camera::Perspective().Get(), &deep);
    const Vec2 centre = Screen::kBounds.Center();
    const struct {
        bool zoom;
        float fieldOfView;
    } views[] = {{true, 80}, {false, 110}};
    for (const auto& view : views) {
        Saved().ZoomOn = view.zoom;
        controller.SwitchMode();
        EXPECT_EQ(deep.fieldOfView, view.fieldOfView);
        Wait(0.5f);  // The two move together as the camera eases.
        // How far the lens is from the plane on which the obstacles have their feet. On that plane
        // both cameras must agree; whatever rises from it toward the lens is enlarged.
        const float distance = GroundGenerate::kObstacleDepth - deep.object().position().z;
        EXPECT_EQ(Vec2(deep.object().position()), Vec2(flat.object().position()));
        for (const Vec2& cell : {Vec2(15, 15), Vec2(5, 22), Vec2(27, 9)}) {
            const Vec2 foot = *deep.Project(Vec3(cell, GroundGenerate::kObstacleDepth));
            EXPECT_LT(Distance(foot, flat.ToScreen(cell)), 1e-3f) << view.fieldOfView;
            // A crown 2 units up, leaning back by 45 degrees toward the lens.
            const Vec3 crown = Vec3(cell, GroundGenerate::kObstacleDepth) + Vec3(0, 1.4142136f, -1.4142136f);
            const Vec2 flatly = flat.ToScreen(Vec2(crown));
            // The crown is 1.4142136 nearer to the lens than its foot, so its flat position is
            // pushed away from the screen centre by the ratio of the two distances. At a distance
            // of 10 that would be 10 / 8.5858, or about 1.165.
            const Vec2 expected = centre + (flatly - centre) * (distance / (distance - 1.4142136f));
            EXPECT_LT(Distance(*deep.Project(crown), expected), 1e-2f) << view.fieldOfView;
        }
    }
}

TEST_F(WalkingTest, ObstaclesAreDrawnInPerspectiveAndTheRestAsBefore) {
    Enter(MAPENUM::PUD_FLD_001);
    // The obstacles are the children of "ground" beside the map's own copy.
    const Object& game = GameMainController::Instance()->object();
    const Ref<Object> ground = game.Find("ground");
    // Climbs to the ancestor directly below ground. An object outside ground ends at its root,
    // whose empty parent does not match, and so counts as no obstacle.
    const auto isObstacle = [&](Ref<Object> at) {
        while (at->parent() && at->parent() != ground) at = at->parent();
        return at->parent() == ground && at->name() != "stageobj";
    };
    size_t scenery = 0;
    // Obstacles away from the character are inactive, so without Inactive::Include most of the
    // scenery could be passed over.
    for (const Ref<SpriteRenderer>& renderer : game.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        const bool leans = isObstacle(renderer->object());
        scenery += leans;
        EXPECT_EQ(renderer->perspective, leans) << renderer->object().name();
    }
    // Guards against an empty success: with no obstacles found, the loop above would have compared
    // nothing that leans.
    EXPECT_GT(scenery, 100u);
}

TEST_F(WalkingTest, TheCameraStartsWithTheBlurOffAndTheOverlaySeenThroughTheSceneUiCamera) {
    EnterYard();
    const CameraController& controller = *CameraController::Instance();
    ASSERT_TRUE(controller.Camera3D);
    EXPECT_FALSE(controller.Camera3D->enabled());
    const Ref<ObjectPart> parts = ExClass::Parts(GlobalMenuManager::Instance()->object());
    const Ref<Object> uiCamera = Object::FindActive("UICamera");
    ASSERT_TRUE(uiCamera);
    // The overlay has a camera of its own, but in a scene its canvas must use the scene's UICamera
    // and its own must be off.
    EXPECT_EQ(parts->Get<Canvas>("global_ui_canvas")->worldCamera, uiCamera->Get<Camera>());
    EXPECT_FALSE(parts->Get("global_ui_camera")->IsActiveSelf());
    EXPECT_EQ(Camera::Main().Get(), controller.object().Get<Camera>().Get());  // Neither draws the world.
}

TEST_F(WalkingTest, ATappedNpcShowsItsPointerAndIsWalkedTo) {
    Enter(MAPENUM::PUD_TOWN_1001);
    // Picks the nearest NPC that is more than 4 units away, so that there is a walk to see. Nearer
    // ones count as 1000 and lose to any other: of distances 2, 6 and 9 the one at 6 is taken.
    const Ref<NPC> npc = std::ranges::min(Object::FindComponents<NPC>(), {}, [](Ref<NPC> each) {
        const float distance = Distance(Vec2(each->object().position()), Position());
        return distance > 4 ? distance : 1000;
    });
    const Vec2 stand = npc->object().position();
    // The tap lands one unit above the NPC's foot, on its figure and not on the cell it stands on.
    Play(fmt::format("tapcell {} {}", stand.x, stand.y + 1));
    EXPECT_TRUE(npc->object().Find("pointer")->IsActive());
    // The walk ends near the NPC and not on its cell, hence a distance and not an equal position.
    PlayUntil([&] { return Distance(Position(), stand) <= 2.5f; });
}

TEST_F(WalkingTest, SceneryAnswersAsTheCharacterComesNear) {
    Enter(MAPENUM::PUD_FLD_001);
    const Ref<BlockFadeManager> crown = FarthestCrown();
    // A reference, so each check below reads the alpha of that moment.
    const Color& colour = crown->object().Get<SpriteRenderer>()->color;
    const Cell tree = CellAt(crown->object().position());
    ASSERT_FALSE(crown->object().IsActive());

    // Twelve rows below the crown is near enough for it to be switched on but too far to make it
    // see-through. It begins faint and must reach full alpha.
    Legs().Teleport(tree.x, tree.y - 12);
    PlayUntil([&] { return crown->object().IsActive(); });
    EXPECT_LT(colour.a, 0.5f);
    Wait(3);
    EXPECT_FLOAT_EQ(colour.a, 1);
    // Six rows below, the character counts as behind the crown and the alpha drops to 0.3; at nine
    // rows it is back at 1, so the limit lies between the two.
    Legs().Teleport(tree.x, tree.y - 6);
    Wait(1);
    EXPECT_FLOAT_EQ(colour.a, 0.3f);
    Legs().Teleport(tree.x, tree.y - 9);
    Wait(1);
    EXPECT_FLOAT_EQ(colour.a, 1);
}

TEST_F(WalkingTest, ATreeThatAppearsBesideTheCharacterEndsUpSeeThrough) {
    Enter(MAPENUM::PUD_FLD_001);
    const Ref<BlockFadeManager> crown = FarthestCrown();
    const Cell tree = CellAt(crown->object().position());
    // Two rows away the crown is switched on and has to be see-through at once, so its fading in
    // must not win and leave it at 1.
    Legs().Teleport(tree.x, tree.y - 2);
    PlayUntil([&] { return crown->object().IsActive(); });
    Wait(2);
    EXPECT_FLOAT_EQ(crown->object().Get<SpriteRenderer>()->color.a, 0.3f);
}

TEST_F(WalkingTest, ARiverSwellsAsTheCharacterNearsIt) {
    Enter(MAPENUM::PUD_FLD_002);
    // The real map must have a river at all; the volumes are then measured in the yard, where the
    // distances are known.
    EXPECT_GT(std::ranges::count(MapData::Instance()->CurrentMap->ambData, AMBIENT::river, &AMBData::a), 0);

    EnterYard();
    Saved().se = 1;
    MapData::Instance()->CurrentMap->ambData = {{AMBIENT::river, {26, 15}}};
    // With the river at x 26, the stops are 13, 8, 2 and 12 units away: silent, faint, louder and
    // silent again. The last one shows that the sound also goes when the character walks off.
    const std::pair<int, float> stops[] = {{13, 0}, {18, 0.1f}, {24, 0.4f}, {14, 0}};
    for (const auto& [x, volume] : stops) {
        Legs().targ = GroundPosition(x, 15);
        PlayUntil([x] { return Legs().curr.x == x; });
        const Ref<SoundPlayer> river = Sounding(eSoundType::AMB, AMBIENT::river);
        // No player at all counts as volume 0, since a river out of hearing need not have one.
        EXPECT_NEAR(river ? river->source().volume() : 0, volume, 0.05f) << x;
    }
}

TEST_F(WalkingTest, EachMapBringsItsOwnTuneAndWeather) {
    const struct {
        MAPENUM map;
        BGM tune;
        std::vector<std::string> weather;
    } route[] = {{MAPENUM::PUD_FLD_001, BGM::pud_field1, {"spring_weather(Clone)"}},
                 {MAPENUM::PUD_FLD_002, BGM::pud_field2, {"sakura_weather(Clone)"}},
                 {MAPENUM::PUD_FLD_012, BGM::pud_field2, {}}};
    Enter(MAPENUM::PUD_TOWN_1001);
    // Each map is reached from the one before it, so the order of the route matters: every map
    // needs a usable warp to the next.
    for (const auto& [map, tune, weather] : route) {
        SCOPED_TRACE(EnumName(map));
        // Setting the character down on the warp is enough to set it off, without the walk.
        Hero().object().SetPosition(WarpTo(map).position());
        Play(fmt::format("expect map == {} 5\ngone shutter_menu\nwait 1.5", static_cast<int>(map)));

        const Ref<SoundPlayer> music = Sounding(eSoundType::BGM, tune);
        ASSERT_TRUE(music);
        // The wait in the script above gives the tune time to fade in to the saved volume.
        EXPECT_EQ(music->source().volume(), Saved().bgm);
        // The map before this one had weather. Asking for the last weather must not bring that
        // back where the map has none.
        if (weather.empty()) ParticleHelper::Instance()->ShowLastWeather();
        std::vector<std::string> shown;
        for (const Ref<ParticleGroup>& effect : Object::FindComponents<ParticleGroup>()) {
            if (Contains(effect->object().name(), "weather")) shown.push_back(effect->object().name());
        }
        EXPECT_EQ(shown, weather);
    }
}

TEST_F(WalkingTest, ThePickUpBoostTriesWorthwhileDropsNearestFirst) {
    Enter(MAPENUM::PUD_FLD_001);
    Saved().autoTakeItemAll = false;
    const auto lay = [](float away) {
        const Ref<ItemParameter> drop = ObjectPool::Instance()->GetNormal<ItemParameter>(PoolEnum::itemObj);
        drop->object().SetPosition({Position() + Vec2(away, 0), 0});
        return drop;
    };
    // The potion is the nearest of all but not worth a walk, so it must be passed over each time.
    lay(3)->item = DbHelperMaster::Instance()->GetMItem({.type = ITEM_TYPE::POTION}).at(0);
    // The farther drop is laid first, so that taking them in the order of their making would fail.
    const Ref<ItemParameter> far = lay(9), near = lay(6);
    far->coin = near->coin = 5;
    // With both autoTakeItemAll and the boost off, nothing is targeted, however near it lies.
    EXPECT_FALSE(Legs().AutoTargetItem(1));

    ProductAutoItem::Instance()->isActive = true;
    // A drop already targeted is not chosen again, so the second call goes on to the one 9 units
    // away. Once both are targeted, only the potion is left and the last call finds nothing.
    for (const Ref<ItemParameter>& drop : {near, far}) {
        EXPECT_TRUE(Legs().AutoTargetItem(1));
        EXPECT_TRUE(drop->isTargeted && drop->object().Find("pointer")->IsActive());
        Legs().StopPlayer();
    }
    EXPECT_FALSE(Legs().AutoTargetItem(1));
}

// Each drop holds one kind of reward: the others are empty, and the boost must not read them.
TEST_F(WalkingTest, ThePickUpBoostLeavesEveryKindOfRewardBelowTheChosenRank) {
    constexpr int kChosen = 3;
    Enter(MAPENUM::PUD_FLD_001);
    Saved().autoTakeItemAll = false;
    ProductAutoItem::Instance()->isActive = true;
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    const auto equipment = [&](int rank) { return master.GetMEquipment({.rank = rank}).at(0); };
    const auto card = [&](int rank) { return master.GetMCard({.rank = rank}).at(0); };
    const auto item = [&](ITEM_TYPE type) { return master.GetMItem({.type = type}).at(0); };
    // An egg has the rank of the monster it hatches into. Eggs whose charId leads to no monster
    // are skipped, as they have no rank to compare.
    const auto egg = [&](bool reaches) -> std::shared_ptr<MItem> {
        for (const std::shared_ptr<MItem>& each : master.GetMItem({.type = ITEM_TYPE::EGG})) {
            const auto hatchling = MMonster::Get(each->charId);
            if (hatchling && (hatchling->rank >= kChosen) == reaches) return each;
        }
        ADD_FAILURE() << "No egg hatches " << (reaches ? "at or above" : "below") << " rank " << kChosen;
        return nullptr;
    };
    struct Reward {
        std::shared_ptr<MEquipment> equipment;
        std::shared_ptr<MCard> card;
        std::shared_ptr<MItem> item;
    };
    // Ranks 2, 3 and 4 lie around the chosen 3, which itself is still taken. Potions and materials
    // are judged by their type: the first is left, the second taken.
    const struct {
        const char* name;
        Reward reward;
        bool taken;
    } drops[] = {
        {"equipment below", {.equipment = equipment(2)}, false},
        {"a card below", {.card = card(2)}, false},
        {"an egg below", {.item = egg(false)}, false},
        {"a potion", {.item = item(ITEM_TYPE::POTION)}, false},
        {"equipment of the rank", {.equipment = equipment(3)}, true},
        {"a card above", {.card = card(4)}, true},
        {"an egg of the rank", {.item = egg(true)}, true},
        {"a material", {.item = item(ITEM_TYPE::MATERIAL)}, true},
    };
    // Each lies nearer than the last, and those passed over stay where they are.
    float away = 10;
    for (const auto& [name, reward, taken] : drops) {
        SCOPED_TRACE(name);
        const Ref<ItemParameter> drop = ObjectPool::Instance()->GetNormal<ItemParameter>(PoolEnum::itemObj);
        // The distance is lowered before it is used, so the drops lie at 9, 8 and so on down to 2.
        drop->object().SetPosition({Position() + Vec2(away -= 1, 0), 0});
        // All three fields are assigned, the empty ones too, so that nothing from an earlier use
        // of the pooled drop remains beside the reward.
        std::tie(drop->equipment, drop->card, drop->item) = std::tie(reward.equipment, reward.card, reward.item);
        EXPECT_EQ(Legs().AutoTargetItem(kChosen), taken);
        EXPECT_EQ(drop->isTargeted, taken);
        Legs().StopPlayer();
    }
}

TEST_F(WalkingTest, AWarpLeadsToTheNextMapWhereTheNextVisitBegins) {
    // The walk through the warp happens in an earlier visit, and the game is then continued from
    // its save. Map and position must come from there.
    EarlierVisit([this] {
        Enter(MAPENUM::PUD_FLD_001);
        Legs().targ = GroundPosition(CellAt(WarpTo(MAPENUM::PUD_TOWN_1001).position()));
        Play("await shutter_menu 60\ngone shutter_menu\nexpect map == 1001");
        EXPECT_TRUE(Sound::Instance()->SameBGM(BGM::pud_town));
    });
    Play("include steps/continue.play\nexpect map == 1001");
    EXPECT_EQ(Position(), Vec2(Saved().lastPosition));
}

TEST_F(WalkingTest, AWalkToADoorKeepsOffTheOtherDoorsOnTheWay) {
    using enum MAPENUM;
    // Each walk starts at the spawn point of one warp and ends at another by name. Its route would
    // lead past further doors, which would carry the character off if it touched them.
    const struct {
        MAPENUM map;
        const char *from, *door;
    } walks[] = {
        {PUD_TOWN_1001, "btm", "tower"},
        {PUD_TOWN_1001, "tower", "btm"},
        {PUD_TOWN_1001, "btm", "smithy"},
        {PUD_TOWN_1001, "curios", "top"},
        {PUD_TOWN_1001, "right", "pantry"},
        {PUD_TOWN_1001, "left", "curios"},
        {PUD_TOWN_1001_TOWER_ENT_04, "btm", "up"},
        {DUN_2001_01, "up", "down"},
        {DUN_2001_02, "down", "up"},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(fmt::format("{}: from {} to {}", EnumName(walk.map), walk.from, walk.door));
        Enter(walk.map, walk.from);
        std::vector<Ref<WarpPoint>> others = Object::FindComponents<WarpPoint>();
        const auto door =
            std::ranges::find(others, walk.door, [](Ref<WarpPoint> warp) { return warp->object().name(); });
        ASSERT_NE(door, others.end());
        // Read now, for two reasons: erasing the door from the list makes the iterator invalid,
        // and the warp itself is gone once the map has changed.
        const MAPENUM leadsTo = (*door)->toMap;
        Legs().targ = GroundPosition(CellAt((*door)->object().position()));
        others.erase(door);
        // Warps that cannot be used do no harm when stepped on, so they need not be avoided.
        std::erase_if(others, [](Ref<WarpPoint> warp) { return !warp->warpAble; });
        const Ref<GameMainController> before = GameMainController::Instance();
        std::string strayed;
        PlayUntil(
            [&] {
                // Comes first, because the old scene is gone at this point, and with it the other
                // doors that the lines below read.
                if (!before) return true;
                Hero().charparam()->hpPlus = Hero().charparam()->hp = 1e9f;  // Nothing on the way may stop it.
                for (const Ref<WarpPoint>& other : others) {
                    // Only the first touch is kept, as it tells where the path went wrong.
                    if (strayed.empty() &&
                        Distance(Hero().object().position(), other->object().position()) <= WarpPoint::kReach)
                        strayed =
                            fmt::format("onto {} at {}, {}", other->object().name(), Legs().curr.x, Legs().curr.y);
                }
                return false;
            },
            90);
        EXPECT_EQ(strayed, "");
        // The old scene has ended but the new one is still loading: its map can be read once the
        // player is ready and NextMap has been used up.
        PlayUntil([] { return GameMainController::ReadyPlayer() && !WarpPoint::NextMap; });
        EXPECT_EQ(EnumName(MapData::Instance()->CurrentMap->currentMap), EnumName(leadsTo));
    }
}

TEST_F(WalkingTest, ArrivalPrefersAnExactPlaceAndNeverABlockedCell) {
    EnterYard({{3, 4}});
    // The fraction is cut off and not rounded, so 7.9 leads to column 7. The exact place also wins
    // over the spawn name, which here matches no warp.
    WarpPoint::OverrideWarpPoint = Vec2(7.9f, 9);
    Enter(MAPENUM::PUD_TOWN_1001, "no_such_warp");
    EXPECT_EQ(Position(), Vec2(7, 9));
    EXPECT_EQ(Vec2(Saved().lastPosition), Vec2(15, 15));

    // This cell is the one blocked on entering the yard, so the override must give way to another
    // place.
    WarpPoint::OverrideWarpPoint = Vec2(3, 4);
    Enter(MAPENUM::PUD_TOWN_1001, "any");
    EXPECT_NE(Position(), Vec2(3, 4));
}

TEST_F(WalkingTest, EveryMapPutsTheCharacterOnAFreeCellAwayFromItsWarps) {
    Enter(MAPENUM::PUD_TOWN_1001);
    for (const MAPENUM map : EnumValues<MAPENUM>()) {
        SCOPED_TRACE(EnumName(map));
        const Ref<GameMainController> before = GameMainController::Instance();
        // Does by hand what a warp does. Both fields must be set before the scene loads, since the
        // new scene reads its destination from them.
        WarpPoint::NextMap = map;
        WarpPoint::NextSpawnPoint = "any";
        Scenes::Load("GameScene");
        // The old controller must be gone and NextMap used up; either alone could let the checks
        // run on the previous map.
        PlayUntil([&] { return !before && !WarpPoint::NextMap; });
        ASSERT_EQ(MapData::Instance()->CurrentMap->currentMap, map);
        EXPECT_FALSE(MapData::Instance()->IsBlock(Legs().curr.x, Legs().curr.y));
        // Starting within 1.5 units of a usable warp could send the character straight on to
        // another map.
        for (const Ref<WarpPoint>& warp : Object::FindComponents<WarpPoint>())
            EXPECT_TRUE(!warp->warpAble || Distance(Vec2(warp->object().position()), Position()) > 1.5f);
    }
}

}  // namespace
}  // namespace gf
