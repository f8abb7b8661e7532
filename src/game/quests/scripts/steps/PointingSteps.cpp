// Steps that point the player at one thing on the screen.

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/steps/SpotlightMask.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kSpotlightTemplate = "UI/Tutorial/Spotlight";
/// A spotlit button swells this much larger and back, and so stands out from the rest at its own colours: darkened,
/// the one thing to tap would look the one thing that cannot be tapped.
constexpr float kPulseGrowth = 1.08f;
constexpr float kPulseHalfSeconds = 0.65f;
/// A spotlit building in the world blinks between half and its full brightness instead: among the roofs, one that
/// darkens and lights up again draws the eye, where a swelling one would reach over the cells around it.
constexpr float kBeatBrightness = 0.75f;
constexpr float kBeatSwing = 0.25f;
constexpr float kBeatRadiansPerFrame = 0.08f;
/// Multiplies the colours of a surface, and nothing else of the game sets it on a building.
constexpr const char* kTintProperty = "_ParamTint";

/// A step that shows an arrow at its target. The offset is in the target's units: cells, or those of the interface.
class ArrowScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("rotation", rotation);
        fields.Attribute("offsetX", offset.x);
        fields.Attribute("offsetY", offset.y);
        fields.Attribute("offsetZ", offset.z);
    }

    SceneObject* CreateArrow(SceneObject* target) const { return MenuUtils::CreateArrow(target, rotation, offset); }

    Ptr<FindGameObjectDescription> findGameObjectDescription;

private:
    float rotation = 0;
    Vec3 offset;
};

/// Makes an object of the interface swell and shrink back, and gives it back its own size.
class Pulse {
public:
    /// Starts over when something else has scaled the object meanwhile, once that is over.
    void Keep(SceneObject& object) {
        if (tween.IsRunning() || Tweens::IsTweening(&object) || !object.GetInChildren<Widget>()) {
            return;
        }
        pulsing = &object;
        ownScale = object.LocalScale();
        tween = Tweens::Scale(&object, ownScale, ownScale * kPulseGrowth, kPulseHalfSeconds)
                    .With(Ease::InOutSine)
                    .Loop(Looping::BackAndForth);
    }

    /// What has scaled the object since, and so ended the pulse, keeps the object's scale.
    void Stop() {
        if (pulsing && tween.IsRunning()) {
            tween.Kill();
            pulsing->SetLocalScale(ownScale);
        }
        tween = {};
        pulsing = {};
    }

private:
    Ref<SceneObject> pulsing;
    Vec3 ownScale{1, 1, 1};
    Tween tween;
};

/// Makes what is drawn of an object in the world darker and back, a frame at a time, at its own colours, and can give
/// each surface its own tint back.
class Beat {
public:
    void Keep(const SceneObject& object) {
        const float brightness = kBeatBrightness + kBeatSwing * std::cos(angle);
        angle += kBeatRadiansPerFrame;
        for (Renderer* renderer : object.GetAllInChildren<Renderer>()) {
            for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
                Material* material = renderer->OwnMaterial(slot);
                if (!material) {
                    continue;
                }
                Tinted& tinted = Remember(*renderer, slot, *material);
                tinted.shown = tinted.own * Color(brightness, brightness, brightness, 1);
                material->SetColor(kTintProperty, tinted.shown);
            }
        }
    }

    void Restore() {
        for (const Tinted& tinted : std::exchange(beating, {})) {
            Material* material = tinted.renderer ? tinted.renderer->SharedMaterial(tinted.slot) : nullptr;
            // A surface given another tint or material since keeps that.
            if (material && material == tinted.material.Get() && material->GetColor(kTintProperty) == tinted.shown) {
                material->SetColor(kTintProperty, tinted.own);
            }
        }
        angle = 0;
    }

private:
    struct Tinted {
        Ref<Renderer> renderer;
        int slot = 0;
        Ref<Material> material;
        Color own;
        Color shown;
    };

    /// What a surface that shows up meanwhile, a building's next stage or a dish on its counter, had.
    Tinted& Remember(Renderer& renderer, int slot, Material& material) {
        for (Tinted& tinted : beating) {
            if (tinted.renderer.Get() == &renderer && tinted.slot == slot && tinted.material.Get() == &material) {
                return tinted;
            }
        }
        const Color own = material.GetColor(kTintProperty);
        return beating.emplace_back(Tinted{&renderer, slot, &material, own, own});
    }

    std::vector<Tinted> beating;
    float angle = 0;
};

/// Takes every tap on the screen, and passes on only one on its target.
class SpotlightScript : public ScriptBehaviour {
public:
    /// At once, because the next frame's taps arrive before this behaviour starts.
    void OnCreated() override { spotlightLayer = Menus::CreateIngameUI(kSpotlightTemplate); }
    void OnStarted() override;

    void OnFrame() override {
        if (ShouldAutoFinish()) {
            Finish();
            return;
        }
        // The player must be able to answer a dialog about the connection.
        spotlightLayer->SetActive(!UIController::Instance()->FindMenuComponent<ServerErrorDialogMenu>());
        if (InterfaceRoot::Of(*target)) {
            pulse.Keep(*target);
        } else {
            beat.Keep(*target);
        }
    }

    void OnSpotlightClick() {
        if (target && Utils::InputUtils::IsOverTarget(target)) {
            pulse.Stop();
            beat.Restore();
            target->Send("OnClick");
            Finish();
        }
    }

protected:
    void OnFinish() override {
        DestroyNow(spotlightLayer);
        DestroyNow(tutorialArrow);
        pulse.Stop();
        beat.Restore();
    }

private:
    bool ShouldAutoFinish() const {
        return !target || !target->IsActiveInScene() || !GetDescription()->AreRequirementsSatisfied();
    }

    Ref<SceneObject> target;
    Ref<SceneObject> spotlightLayer;
    Ref<SceneObject> tutorialArrow;
    Pulse pulse;
    Beat beat;
};

/// Tells its spotlight of the taps on the layer.
class SpotlightClick : public Component {
public:
    void DeclareFields(Fields& fields) override { fields.Operation("OnClick", &SpotlightClick::OnClick); }

    Ref<SpotlightScript> spotlightScript;

private:
    void OnClick() {
        if (spotlightScript) {
            spotlightScript->OnSpotlightClick();
        }
    }
};

void SpotlightScript::OnStarted() {
    const auto* step = GetDescription<ArrowScriptDescription>();
    target = FindTarget(step->findGameObjectDescription);
    if (!target || !spotlightLayer) {
        Finish();
        return;
    }
    tutorialArrow = step->CreateArrow(target);
    spotlightLayer->GetInChildren<SpotlightClick>()->spotlightScript = this;
}

class SpotlightScriptDescription : public ArrowScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ArrowScriptDescription::DeclareFields(fields);
        fields.Kind<FindGameObjectXmlToTypeMappings>("target", findGameObjectDescription);
    }

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override { return AddBehaviour<SpotlightScript>(parent); }
};

/// Blocks nothing. The next click finishes it if that is on the target, and else dismisses it.
class NudgeTargetScript : public ScriptBehaviour {
public:
    void OnStarted() override {
        const auto* step = GetDescription<ArrowScriptDescription>();
        target = FindTarget(step->findGameObjectDescription);
        if (!target) {
            Finish();
            return;
        }
        arrow = step->CreateArrow(target);
        lastOnClickDelegate = Pointers::ReplaceClickHandler(Bind(this, &NudgeTargetScript::OnAnyClick));
    }

    void OnDestroyed() override { RestoreClickHandler(); }

protected:
    void OnFinish() override {
        DestroyNow(arrow);
        RestoreClickHandler();
    }

    void OnDismiss() override { OnFinish(); }

private:
    void OnAnyClick(SceneObject* /*clicked*/) {
        if (target && Utils::InputUtils::IsOverTarget(target)) {
            Finish();
        } else {
            Dismiss();
        }
    }

    void RestoreClickHandler() {
        if (lastOnClickDelegate) {
            Pointers::ReplaceClickHandler(*std::exchange(lastOnClickDelegate, std::nullopt));
        }
    }

    Ref<SceneObject> target;
    Ref<SceneObject> arrow;
    /// Set while this step's own handler is installed.
    std::optional<Pointers::ClickHandler> lastOnClickDelegate;
};

class NudgeTargetScriptDescription : public ArrowScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        fields.LeadingKind<FindGameObjectXmlToTypeMappings>(findGameObjectDescription);
        ArrowScriptDescription::DeclareFields(fields);
    }

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override { return AddBehaviour<NudgeTargetScript>(parent); }
};

class ShowMaskScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("rotation", rotation);
        fields.Attribute("x", position.x);
        fields.Attribute("y", position.y);
        fields.Attribute("scaleX", scale.x);
        fields.Attribute("scaleY", scale.y);
        fields.Attribute("texture", texture);
        fields.Kind<FindGameObjectXmlToTypeMappings>("target", findGameObjectDescription);
    }

protected:
    void Run() override {
        SpotlightMask::Create(position, scale, rotation, texture, FindTarget(findGameObjectDescription));
    }

private:
    float rotation = 0;
    Vec2 position;
    Vec2 scale;
    std::string texture;
    Ptr<FindGameObjectDescription> findGameObjectDescription;
};

class HideMaskScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { SpotlightMask::Destroy(); }
};

}  // namespace

void RegisterPointingSteps() {
    RegisterComponent<SpotlightClick>("SpotlightClick");
    RegisterComponent<SpotlightMask>("SpotlightMask");
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<SpotlightScriptDescription>("spotlight");
    Steps::AddMapping<NudgeTargetScriptDescription>("nudgeTarget");
    Steps::AddMapping<ShowMaskScriptDescription>("showMask");
    Steps::AddMapping<HideMaskScriptDescription>("hideMask");
}
