/*
 * Enters the engine's own component classes, those for drawing in the world and those for the
 * canvas, into the component table. They come in two blocks, each in alphabetical order, which
 * makes a missing or doubled entry easy to spot.
 */
#include "app/ComponentTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/WorldCanvas.h"
#include "engine/canvas/layout/FitContent.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollBar.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/device/AdvertCard.h"
#include "engine/draw/Blur.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "engine/draw/HopBody.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/MeshTerrain.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/object/ComponentTable.h"
#include "engine/text/WorldLabel.h"

namespace gf {

void AddEngineComponents() {
    // The classes of src/engine.
    COMPONENT_TYPE(Blur);
    COMPONENT_TYPE(Camera);
    COMPONENT_TYPE(Collider);
    COMPONENT_TYPE(HopBody);
    COMPONENT_TYPE(MeshRenderer);
    COMPONENT_TYPE(MeshTerrain);
    COMPONENT_TYPE(ParticleEmitter);
    COMPONENT_TYPE(SpriteRenderer);

    // This block is mainly the canvas classes, but it also takes in AdvertCard from engine/device
    // and WorldLabel from engine/text.
    COMPONENT_TYPE(AdvertCard);
    // No include above is named after Box, so its declaration arrives through one of the other
    // headers.
    COMPONENT_TYPE(Box);
    COMPONENT_TYPE(Canvas);
    COMPONENT_TYPE(CanvasGroup);
    COMPONENT_TYPE(FitContent);
    COMPONENT_TYPE(GridLayout);
    // HorizontalLayout and VerticalLayout are entered separately, and there is no entry called
    // LineLayout although a header of that name is included.
    COMPONENT_TYPE(HorizontalLayout);
    COMPONENT_TYPE(Image);
    COMPONENT_TYPE(InputField);
    COMPONENT_TYPE(Label);
    COMPONENT_TYPE(LayoutElement);
    COMPONENT_TYPE(Mask);
    COMPONENT_TYPE(ScrollBar);
    COMPONENT_TYPE(ScrollView);
    COMPONENT_TYPE(Slider);
    COMPONENT_TYPE(VerticalLayout);
    COMPONENT_TYPE(WorldCanvas);
    COMPONENT_TYPE(WorldLabel);
}

}  // namespace gf
