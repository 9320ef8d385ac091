/*
 * Hands the feature screens and their helper classes to the component table, in one function that
 * runs straight through two blocks of entries. Every feature header included here has exactly one
 * entry below, so the two lists can be checked against each other when a screen is added or
 * dropped.
 */
#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "features/boss/MainMenuBossGroup.h"
#include "features/boss/UI_BossMenu.h"
#include "features/boss/UI_BossResultMenu.h"
#include "features/boss/UI_BossStatusMenu.h"
#include "features/gacha/UI_DirectGachaMenu.h"
#include "features/home/MainMenuCharGroup.h"
#include "features/home/MainMenuGachaGroup.h"
#include "features/home/UI_MainMenu.h"
#include "features/item/UI_OpenItem.h"
#include "features/item/UseItemManager.h"
#include "features/lobby/UI_LobbyMenu.h"
#include "features/login/UI_LoginBonusMenu.h"
#include "features/quest/QuestViewItem.h"
#include "features/quest/UI_QuestArenaRecieveItemIcon.h"
#include "features/quest/UI_QuestViewMenu.h"
#include "features/quest/UI_RandomQuestReceiveMenu.h"
#include "features/settings/UI_ConfigMenu.h"
#include "features/settings/UI_ExtraOptionMenu.h"
#include "features/story/UI_StoryMenu.h"
#include "features/tower/UI_QuestReceiveMenu.h"
#include "features/tower/UI_TowerMenu.h"
#include "features/tutorial/TrainingManager.h"
#include "features/worldmap/UI_WorldMapMenu.h"
#include "features/worldmap/WorldMapIcon.h"

namespace gf {

void AddFeaturesComponents() {
    // The classes of src/features.
    COMPONENT_TYPE(UI_MainMenu);
    COMPONENT_TYPE(UI_ConfigMenu);
    COMPONENT_TYPE(UI_ExtraOptionMenu);
    COMPONENT_TYPE(UI_WorldMapMenu);
    COMPONENT_TYPE(UI_LoginBonusMenu);
    COMPONENT_TYPE(UI_DirectGachaMenu);
    COMPONENT_TYPE(MainMenuCharGroup);
    COMPONENT_TYPE(MainMenuGachaGroup);
    COMPONENT_TYPE(WorldMapIcon);
    COMPONENT_TYPE(TrainingManager);
    COMPONENT_TYPE(UI_LobbyMenu);
    COMPONENT_TYPE(UI_OpenItem);
    COMPONENT_TYPE(UI_StoryMenu);
    COMPONENT_TYPE(UseItemManager);

    // The daily boss, quests and the tower.
    COMPONENT_TYPE(MainMenuBossGroup);
    // From here to the end of the block the entries are alphabetical and not grouped by folder, so
    // boss, quest and tower classes are mixed.
    COMPONENT_TYPE(QuestViewItem);
    COMPONENT_TYPE(UI_BossMenu);
    COMPONENT_TYPE(UI_BossResultMenu);
    COMPONENT_TYPE(UI_BossStatusMenu);
    // The spelling follows the header's file name; correcting it in this line alone would leave
    // the entry naming a different class from the one declared.
    COMPONENT_TYPE(UI_QuestArenaRecieveItemIcon);
    // Its header is in features/tower, unlike the other quest menus listed here, which come from
    // features/quest.
    COMPONENT_TYPE(UI_QuestReceiveMenu);
    COMPONENT_TYPE(UI_QuestViewMenu);
    COMPONENT_TYPE(UI_RandomQuestReceiveMenu);
    COMPONENT_TYPE(UI_TowerMenu);
}

}  // namespace gf
