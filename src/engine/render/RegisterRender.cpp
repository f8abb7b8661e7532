/*
 * Ties the names that templates use, such as "Camera", to the component types behind them. Each
 * call pairs one type with one name, so a template that uses such a name depends on this having
 * run first.
 */
#include "engine/render/RegisterRender.h"

#include "engine/render/Camera.h"
#include "engine/render/FigurePart.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Shape.h"
#include "engine/render/Sign.h"
#include "engine/render/Sunlight.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterRender() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<FigurePart>("FigurePart");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<Shape>("Shape");
    RegisterComponent<Sign>("Sign");
    RegisterComponent<Sunlight>("Sunlight");
}
