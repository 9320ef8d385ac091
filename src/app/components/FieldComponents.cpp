/*
 * Enters the classes that make up the playing field into the component table: actors, movement,
 * cameras, maps with their scenery and culling, and NPCs. Each field header included here is
 * matched by one entry of the same name, and the entries follow the source folders loosely, not
 * the order of the includes.
 */
#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "field/MovingPointer.h"
#include "field/actor/JumpingScript.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/actor/SubPlayer.h"
#include "field/camera/CameraController.h"
#include "field/camera/Lookatcamera.h"
#include "field/camera/UICameraManager.h"
#include "field/map/GroundGenerate.h"
#include "field/map/Map.h"
#include "field/map/WarpPoint.h"
#include "field/map/authoring/GroundManager.h"
#include "field/map/authoring/MapEditor.h"
#include "field/map/culling/ActiveObjectManager.h"
#include "field/map/culling/HideGameObjectReference.h"
#include "field/map/culling/HideNotActiveObject.h"
#include "field/map/scenery/PointLight.h"
#include "field/map/scenery/RandomSizeTree.h"
#include "field/map/scenery/Terrain.h"
#include "field/map/scenery/WaterEf.h"
#include "field/movement/MovementController.h"
#include "field/movement/SubMovementController.h"
#include "field/npc/NPC.h"
#include "field/npc/NPCGenerator.h"
#include "field/npc/NPCPlayer.h"

namespace gf {

void AddFieldComponents() {
    // The classes of src/field.
    COMPONENT_TYPE(Lookatcamera);
    COMPONENT_TYPE(GroundGenerate);
    // Short names such as Map, Player and Terrain are written without a qualifier because the
    // function sits inside gf, where they are looked up first.
    COMPONENT_TYPE(Map);
    COMPONENT_TYPE(WarpPoint);
    COMPONENT_TYPE(GroundManager);
    COMPONENT_TYPE(MapEditor);
    COMPONENT_TYPE(ActiveObjectManager);
    COMPONENT_TYPE(HideGameObjectReference);
    COMPONENT_TYPE(HideNotActiveObject);
    COMPONENT_TYPE(PointLight);
    COMPONENT_TYPE(RandomSizeTree);
    // A separate class from the engine's MeshTerrain, which is entered with the engine's
    // components.
    COMPONENT_TYPE(Terrain);
    COMPONENT_TYPE(WaterEf);
    COMPONENT_TYPE(NPC);
    COMPONENT_TYPE(NPCGenerator);
    COMPONENT_TYPE(NPCPlayer);
    COMPONENT_TYPE(JumpingScript);
    COMPONENT_TYPE(Player);
    COMPONENT_TYPE(PlayerGenerateManager);
    COMPONENT_TYPE(SubPlayer);
    COMPONENT_TYPE(MovementController);
    COMPONENT_TYPE(SubMovementController);
    COMPONENT_TYPE(CameraController);
    COMPONENT_TYPE(UICameraManager);
    // The one class here whose header lies directly in the field folder and not in a subfolder.
    COMPONENT_TYPE(MovingPointer);
}

}  // namespace gf
