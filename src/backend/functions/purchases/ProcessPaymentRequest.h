#pragma once

namespace Backend {

/// Checks the receipts of the pretend store. The grant itself reaches the backend with the next checkpoint.
void RegisterPurchaseFunctions();

}  // namespace Backend
