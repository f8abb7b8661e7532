/*
 * Declares the fields of challenge tasks and registers every kind of task under its own name. The
 * fields sit in two classes, the general task and the ingredient task; the other kinds inherit
 * DeclareFields from one of these and differ only in their class.
 */
#include "game/server/records/ChefChallengeTaskNodes.h"

#include "game/server/records/ItemNodes.h"
#include "game/server/records/RecordFields.h"

void ChefChallengeTaskNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("count", count);
    fields.Add("targetCount", targetCount);
    fields.Add("slotId", slotId);
    fields.Add("activeAppointment", activeAppointment);
    fields.Add("cooldownAppointment", cooldownAppointment);
}

void ChefChallengeIngredientTaskNode::DeclareFields(RecordFields& fields) {
    // Without this call an ingredient task would lose its id, counts, slot and appointments.
    ChefChallengeTaskNode::DeclareFields(fields);
    fields.Add("ingredientId", ingredientId);
}

void RegisterChefChallengeTaskNodes() {
    RegisterRecord<ChefChallengeTaskNode>("ChefChallengeTaskNode");
    RegisterRecord<ChefChallengeIngredientTaskNode, ChefChallengeTaskNode>("ChefChallengeIngredientTaskNode");
    // The base given here must be the one in the class declaration. Moving a kind to another base
    // therefore means changing both places.
    RegisterRecord<CompleteOrderTaskNode, ChefChallengeTaskNode>("CompleteOrderTaskNode");
    RegisterRecord<CollectDishTaskNode, ChefChallengeTaskNode>("CollectDishTaskNode");
    RegisterRecord<CollectEventDishTaskNode, ChefChallengeTaskNode>("CollectEventDishTaskNode");
    RegisterRecord<CompleteEventOrderTaskNode, ChefChallengeTaskNode>("CompleteEventOrderTaskNode");
    RegisterRecord<CompleteFoodTruckOrderTaskNode, ChefChallengeTaskNode>("CompleteFoodTruckOrderTaskNode");
    RegisterRecord<CompleteBuyerTaskNode, ChefChallengeTaskNode>("CompleteBuyerTaskNode");
    // From here on the kinds are about one specific ingredient and so carry an ingredientId too.
    RegisterRecord<CollectSpecificCropTaskNode, ChefChallengeIngredientTaskNode>("CollectSpecificCropTaskNode");
    RegisterRecord<CollectSpecificDishTaskNode, ChefChallengeIngredientTaskNode>("CollectSpecificDishTaskNode");
    RegisterRecord<CollectSpecificEventCropTaskNode, ChefChallengeIngredientTaskNode>(
        "CollectSpecificEventCropTaskNode");
    RegisterRecord<CollectSpecificEventDishTaskNode, ChefChallengeIngredientTaskNode>(
        "CollectSpecificEventDishTaskNode");
}
