#pragma once

/// Invitations: the invite-friends campaigns and the ways to invite.
void RegisterInvites();
