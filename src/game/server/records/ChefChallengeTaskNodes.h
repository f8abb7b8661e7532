/*
 * Declares the task records of the challenge board as a small class tree, in which a task's kind
 * is its class and not a field.
 */
#pragma once

#include "game/server/records/JsonNode.h"

class AppointmentNode;

/// One task on the challenge board. The class of the record tells the kind of task.
class ChefChallengeTaskNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    int count = 0;
    int targetCount = 0;
    int slotId = 0;
    Ptr<AppointmentNode> activeAppointment;
    Ptr<AppointmentNode> cooldownAppointment;
};

// Adds the ingredient for those tasks that name a specific one.
class ChefChallengeIngredientTaskNode : public ChefChallengeTaskNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int ingredientId = 0;
};

// These classes are empty on purpose: each gives a kind of task a type of its own to register and
// test for. A new kind also needs its line in RegisterChefChallengeTaskNodes.
class CompleteOrderTaskNode : public ChefChallengeTaskNode {};
class CollectDishTaskNode : public ChefChallengeTaskNode {};
class CollectEventDishTaskNode : public ChefChallengeTaskNode {};
class CompleteEventOrderTaskNode : public ChefChallengeTaskNode {};
class CompleteFoodTruckOrderTaskNode : public ChefChallengeTaskNode {};
class CompleteBuyerTaskNode : public ChefChallengeTaskNode {};
class CollectSpecificCropTaskNode : public ChefChallengeIngredientTaskNode {};
class CollectSpecificDishTaskNode : public ChefChallengeIngredientTaskNode {};
class CollectSpecificEventCropTaskNode : public ChefChallengeIngredientTaskNode {};
class CollectSpecificEventDishTaskNode : public ChefChallengeIngredientTaskNode {};

void RegisterChefChallengeTaskNodes();
