// Every master record, for the few places that handle them all.
#pragma once

#include "data/master/MActiveSkill.h"
#include "data/master/MBaseDrop.h"
#include "data/master/MCard.h"
#include "data/master/MDrop.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MLeveling.h"
#include "data/master/MMission.h"
#include "data/master/MMissionText.h"
#include "data/master/MMonster.h"
#include "data/master/MPassiveAbility.h"
#include "data/master/MPassiveSkill.h"
#include "data/master/MShop.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "data/master/MText.h"
