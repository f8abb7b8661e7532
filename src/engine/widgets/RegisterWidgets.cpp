/*
 * Enters the interface's component types in the component registry, each under a name spelled like
 * its class. The names are plain strings, so renaming a class does not change the name it is
 * registered under, and a new component needs its own line here.
 */
#include "engine/widgets/RegisterWidgets.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/KeepsWindowsClear.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RowSharedByLabels.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

void RegisterWidgets() {
    RegisterComponent<Widget>("Widget");
    RegisterComponent<Sprite>("Sprite");
    RegisterComponent<Label>("Label");
    RegisterComponent<Picture>("Picture");
    RegisterComponent<Panel>("Panel");
    RegisterComponent<KeepsWindowsClear>("KeepsWindowsClear");
    RegisterComponent<InterfaceRoot>("InterfaceRoot");
    RegisterComponent<LayoutGrid>("LayoutGrid");
    RegisterComponent<Lettering>("Lettering");
    // LayoutStack, like CenterOnChild, ValueSlider and Checkbox below, has no include named after
    // it; its declaration arrives with another header in the list above.
    RegisterComponent<LayoutStack>("LayoutStack");
    RegisterComponent<RowSharedByLabels>("RowSharedByLabels");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<CenterOnChild>("CenterOnChild");
    RegisterComponent<ProgressBar>("ProgressBar");
    // Registered apart from ProgressBar although it derives from it, since each call names one
    // exact type.
    RegisterComponent<ValueSlider>("ValueSlider");
    RegisterComponent<Button>("Button");
    RegisterComponent<Checkbox>("Checkbox");
    RegisterComponent<TextInput>("TextInput");
    RegisterComponent<DropDown>("DropDown");
}
