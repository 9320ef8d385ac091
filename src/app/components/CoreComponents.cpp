/*
 * Lists the classes of the core folder for the component table, from startup and title screens to
 * object pools, in one function without branches. Includes and entries match one to one, though in
 * a different order, so a class that is renamed or removed has to change in both places.
 */
#include "app/ComponentTypes.h"
#include "core/GameMainController.h"
#include "core/ObjectPart.h"
#include "core/ShowFps.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "core/startup/FailureNotice.h"
#include "core/startup/InitMePlease.h"
#include "core/startup/ResetAppManager.h"
#include "core/startup/SystemInit.h"
#include "core/title/InitNameManager.h"
#include "core/title/SplashCanvas.h"
#include "core/title/SplashScreenManager.h"
#include "core/title/TitleMenuManager.h"
#include "core/title/TitleScreenManager.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCoreComponents() {
    // The classes of src/core.
    COMPONENT_TYPE(InitMePlease);
    COMPONENT_TYPE(FailureNotice);
    COMPONENT_TYPE(ResetAppManager);
    COMPONENT_TYPE(InitNameManager);
    COMPONENT_TYPE(SplashCanvas);
    COMPONENT_TYPE(SplashScreenManager);
    COMPONENT_TYPE(TitleMenuManager);
    COMPONENT_TYPE(TitleScreenManager);
    COMPONENT_TYPE(ObjectPart);
    COMPONENT_TYPE(ObjectPool);
    COMPONENT_TYPE(PoolBase);
    // Startup classes are not kept together: this one stands apart from InitMePlease,
    // FailureNotice and ResetAppManager at the top.
    COMPONENT_TYPE(SystemInit);
    COMPONENT_TYPE(GameMainController);
    COMPONENT_TYPE(ShowFps);
}

}  // namespace gf
