#pragma once

namespace Backend {

/// The account functions: finding the account that a platform's identity is linked to, linking the player's own,
/// starting over on another account, retiring an account that would be left behind, and storing a platform's log-in.
/// They need no session: the caller is whom his headers name, if anyone.
void RegisterAccountFunctions();

}  // namespace Backend
