/*
 * Fills the game's tables with short CSV text before a test and drops shared limit objects after
 * it. The base class is set up first, then the M tables get definitions and the T tables get what
 * the player owns. Rows point at each other by id, so a changed id has to be followed through the
 * other tables.
 */
#pragma once

#include "rules/CharacterParameter.h"
#include "rules/boost/Products.h"
#include "support/LiveTest.h"

namespace gf {

/// A few round-numbered rows in place of the game's balance. The main character wears a sword, a coat and a piece that
/// no longer exists, has one card in a deck, and leads one pet.
class SmallTablesTest : public LiveTest {
protected:
    // These ids fit both MMonsters and TPlayerCharacters, because each player character below has
    // the same id as its base monster.
    static constexpr int kKnight = 1, kFox = 2, kWisp = 3;

    void SetUp() override {
        LiveTest::SetUp();
        // Rows that share a groupId form one group. The Coat names group 3, monster 2 names group
        // 2, and the passive skills Might and Thorns name groups 1 and 4.
        SetTable("MPassiveAbilitys", R"(groupId,passiveType,passiveValue
1,atkPlus,5
1,hitPlus,1
1,animalAtkPercent,3
2,strPlus,2
2,defPlus,1.9
2,hpDrain,3
2,spDrain,4
2,stun,10
3,animalAtkPercent,50
3,animalDefPercent,20
4,reflectDamagePercent,30)");
        SetTable("MPassiveSkills",
                 "id,nameEng,nameJpn,passiveGroupId,price,shopRank\n1,Might,剛力,1,2,1\n2,Thorns,とげ,4,0,0");
        SetTable(
            "MActiveSkills",
            R"(id,nameEng,atkType,power,powerUpPerLevel,atkCount,atkCountUpPerLevel,atkCountMax,targetNum,selfTarget,atkLoopSec,skillActiveTime,skillCoolDownTime
1,Spring,HEALHP,100,5,2,1,20,3,1,0.5,4,6)");
        SetTable("MCards", "id,nameEng,type,rank,activeSkillId,passiveSkillId\n1,Fox,DECK1,4,1,1\n2,Wisp,DECK2,1,0,2");
        SetTable(
            "MMonsters",
            R"(id,type,element,rank,baseAtkPercent,baseMatkPercent,attackSpeed,atkRange,tag,passiveAbilityGroupIdList,passiveSkillId1,passiveSkillId2
1,STR,NOELEMENT,1,100,100,1,1,human,,2,1
2,AGI,FIRE,3,120,80,1,3,animal,2,0,0
3,INT,WIND,6,100,150,1,3,ghost,,0,0)");
        SetTable("MEquipments", R"(id,equipmentId,nameEng,type,rank,coin,STR,VIT,atk,def,hp,passiveAbilityGroupIdList
1,1,Sword,WEAPON,3,100,10,0,100,0,0,
2,2,Coat,BODY,1,50,0,2,0,5,100,3)");
        SetTable("TPlayerCharacters", R"(id,baseMonsterId,isEquip,level,reborn,Str,Dex,Agi,Vit,Int,Luk
1,1,1,1,0,100,50,20,10,40,200
2,2,2,125,10,100,50,20,10,40,200
3,3,0,500,0,100,50,20,10,40,200)");
        // Row 3 names equipment 99, which MEquipments lacks, so code that looks up worn pieces
        // meets a missing definition.
        SetTable("TPlayerEquipments", "id,equipmentId,level,reborn,isEquip\n1,1,4,2,1\n2,2,1,0,1\n3,99,0,0,1");
        SetTable("TPlayerCards", "id,cardId,level,reborn,isEquip\n1,1,10,0,1\n2,1,10,2,0\n3,2,0,0,0");
    }

    // These singletons outlive a test object, so without this the next test would find the
    // instances left by this one.
    ~SmallTablesTest() override {
        ProductSpdLimit::DeleteInstance();
        ProductLuckyLimit::DeleteInstance();
        ProductAtkSpdLimit::DeleteInstance();
        ProductMagicLimit::DeleteInstance();
        ProductDmgLimit::DeleteInstance();
        NonProductAtkSpdPlus::DeleteInstance();
    }
};

}  // namespace gf
