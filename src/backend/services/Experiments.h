#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Backend {

class Store;

/// Shares players out among the variants. One who has a variant keeps it for as long as it is offered; without any
/// variants the experiment is over.
void RunExperiment(Store& store, std::string_view experiment, const std::vector<std::string>& variants);

/// The A/B service.
void RegisterExperiments();

}  // namespace Backend
