#pragma once

#include <functional>
#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Button;
class HelpResultNode;
class FoodTruckEntry;
class FoodTruckOrderIngredient;
class Label;
class LootReward;

/// The panel of the selected line, from which it is delivered or help is asked for.
class FoodTruckOrderDetail : public MenuElement {
public:
    void SetVisiting(bool value) { isVisiting = value; }
    /// On a friend's truck: whether any of its lines is open to the player's help. With none, there is nothing to
    /// select, and the panel says so in place of asking him to choose.
    void SetAnyLineOpenToVisitor(bool value);
    /// Takes null.
    void OnSelectOrder(FoodTruckEntry* entry);
    /// Tells that a friend's help with the line came too late: it was helped already.
    static void ShowFoodTruckHelpAlreadyReceivedDialog(std::function<void()> onConfirm);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { OnSelectOrder(nullptr); }

private:
    void SetEntry(FoodTruckEntry* entry);
    void Refresh();
    void ShowInfo(std::string_view textId);
    void AskForHelp();
    void TryCompleteSubOrder();
    void CompleteLocalSubOrder(FoodTruckOrderIngredient& line);
    /// On a friend's truck: the line goes to the server, and the menu waits for its answer.
    void CompleteHelpingSubOrder(bool withCash);
    void OnHelpEvent(HelpResultNode* result);
    void OnHelpEventCompleted();
    void OnSubOrderCompleted(const std::vector<Ptr<LootReward>>& rewards);
    void CreateFlyingPrizes(const std::vector<Ptr<LootReward>>& rewards);

    Ref<Label> coinLabel;
    Ref<Label> expLabel;
    Ref<Label> quantityLabel;
    Ref<Label> infoLabel;
    Ref<SceneObject> contents;
    Ref<SceneObject> completeButton;
    Ref<SceneObject> visitingCompleteButton;
    Ref<Button> helpButton;
    Ref<Label> helpLabel;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> prizeContainer;
    Template prizeTemplate;

    bool anyLineOpenToVisitor = true;
    bool isVisiting = false;
    Ref<FoodTruckEntry> selectedEntry;
    /// The friend's line whose help waits for the server.
    Ptr<FoodTruckOrderIngredient> helpingLine;
};
