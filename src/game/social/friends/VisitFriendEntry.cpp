/*
 * Runs the places on the friend bar, each of which switches between a normal face and a visit
 * face. Filling a place stores its node, writes the labels and shows the normal face without
 * animation. A tap goes through OnClick to the virtual OnTapped, which turns the place or hands
 * the visit to the bar found among its parents. The neighbour's kind first picks one of two
 * containers as its visit face, and the shared switching code then works on that choice.
 */
#include "game/social/friends/VisitFriendEntry.h"

#include <charconv>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendEntry.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/ui/menus/MenuUtils.h"

void VisitFriendEntry::DeclareFields(Fields& fields) {
    fields.Add("friendEntryContainer", friendEntryContainer);
    fields.Add("visitFriendContainer", visitFriendContainer);
    fields.Add("friendEntryPrefab", friendEntryPrefab);
    fields.Add("nameLabel", nameLabel);
    fields.Add("refreshAnimation", refreshAnimation);
    fields.Operation("OnClick", &VisitFriendEntry::OnClick);
}

FriendVisitMenu* VisitFriendEntry::Bar() const {
    // Looked up on first use and kept; while no bar is found, each call searches again.
    if (!bar) {
        bar = Object()->GetInParents<FriendVisitMenu>();
    }
    return bar;
}

void VisitFriendEntry::SetEntry(FriendNode* node) {
    friendNode = node;
    MenuUtils::Clear(friendEntryContainer);
    SceneObject* entry = MenuUtils::CreateFromTemplate(friendEntryPrefab, friendEntryContainer);
    if (auto* face = entry ? entry->GetInChildren<FriendEntry>(Inactive::Include) : nullptr) {
        face->SetEntry(node);
    }
    if (nameLabel && node) {
        nameLabel->SetPlainText(Trim(FriendNodeExtensions::GetFullName(*node)));
    }
    SetFriendEntryActive(true, false);
}

void VisitFriendEntry::SetFriendEntryActive(bool isActive, bool playAnimation) {
    if (playAnimation && refreshAnimation) {
        refreshAnimation->Stop();
        refreshAnimation->Play();
    }
    friendEntryContainer->SetActive(isActive);
    visitFriendContainer->SetActive(!isActive);
}

bool VisitFriendEntry::IsShowingVisitFace() const {
    return visitFriendContainer && visitFriendContainer->IsActiveSelf();
}

void VisitFriendEntry::SetToVisitButton() {
    // Without a bar only the selection is skipped; the entry still turns.
    if (FriendVisitMenu* menu = Bar()) {
        menu->SelectFriendEntry(this);
    }
    SetFriendEntryActive(false, true);
}

void VisitFriendEntry::OnClick() {
    OnTapped();
}

void VisitFriendEntry::OnTapped() {
    if (!IsShowingVisitFace()) {
        SetToVisitButton();
    } else if (FriendVisitMenu* menu = Bar(); menu && friendNode) {
        menu->VisitUser(*friendNode);
    }
}

void VisitNpcEntry::DeclareFields(Fields& fields) {
    VisitFriendEntry::DeclareFields(fields);
    fields.Add("levelLabel", levelLabel);
    fields.Add("visitDisabledNameLabel", visitDisabledNameLabel);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("relationshipIcon", relationshipIcon);
    fields.Add("visitEnabledContainer", visitEnabledContainer);
    fields.Add("visitDisabledContainer", visitDisabledContainer);
}

void VisitNpcEntry::SetFriendNode(FriendNode* node) {
    friendNode = node;
    if (!node) {
        return;
    }
    const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(node->userId.value_or(""));
    // A neighbour without a description counts as one who cannot be visited.
    canBeVisited = npc && npc->canBeVisited;
    // Must come before SetFriendEntryActive below, which switches whatever visitFriendContainer
    // points at. The container not chosen is turned off separately, because that switching does
    // not touch it.
    visitFriendContainer = canBeVisited ? visitEnabledContainer : visitDisabledContainer;
    (canBeVisited ? visitDisabledContainer : visitEnabledContainer)->SetActive(false);
    // A neighbour has a first name only, and the full name ends in the blank before the missing last one.
    const std::string name = Trim(FriendNodeExtensions::GetFullName(*node));
    // Either visit face may be the one in use, so the name goes to both labels.
    for (Label* label : {nameLabel.Get(), visitDisabledNameLabel.Get()}) {
        if (label) {
            label->SetPlainText(name);
        }
    }
    if (levelLabel) {
        levelLabel->SetText(std::to_string(node->level));
    }
    RelationshipManager::CreateStatusIcon(relationshipIcon, node->userId.value_or(""));
    if (playerPortrait) {
        playerPortrait->SetFriendNode(node);
    }
    SetFriendEntryActive(true, false);
}

void VisitNpcEntry::SetFriendEntryActive(bool isActive, bool playAnimation) {
    VisitFriendEntry::SetFriendEntryActive(isActive, playAnimation);
    // The face that says a neighbour cannot be visited takes no taps.
    if (auto* collider = Object()->Get<BoxCollider>()) {
        // With canBeVisited false, turning to the visit face gives false || false and the collider
        // goes off; going back to the normal face passes isActive as true and enables it again.
        collider->SetEnabled(isActive || canBeVisited);
    }
}

void VisitNpcEntry::OnTapped() {
    FriendVisitMenu* menu = Bar();
    // For a neighbour who can be visited, the first tap finds this container hidden and turns the
    // entry below, and the second finds it active and visits. For one who cannot, this test fails
    // every time, and once the entry is turned neither branch acts.
    if (canBeVisited && visitEnabledContainer->IsActiveSelf()) {
        if (menu) {
            menu->VisitDefaultNpc();
        }
    } else if (!IsShowingVisitFace()) {
        SetToVisitButton();
    }
}
