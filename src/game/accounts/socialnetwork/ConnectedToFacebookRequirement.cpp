/*
 * Satisfied while FacebookAccess reports a valid session; the answer is worked out afresh at each
 * call.
 */
#include "game/accounts/socialnetwork/ConnectedToFacebookRequirement.h"

#include "game/accounts/socialnetwork/FacebookAccess.h"

namespace Requirements {

bool ConnectedToFacebookRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    return FacebookAccess::IsSessionValid();
}

}  // namespace Requirements
