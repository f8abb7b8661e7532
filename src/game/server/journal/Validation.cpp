/*
 * Builds a journal entry as a JSON object that opens with "method" and accepts each parameter name
 * only once.
 */
#include "game/server/journal/Validation.h"

#include <stdexcept>
#include <utility>

Validation::Validation(std::string_view method) {
    parameters.Set("method", method);
}

void Validation::AddParameter(std::string_view name, JsonValue value) {
    // "method" is already taken by the constructor, so no parameter may use that name.
    if (parameters.Has(name)) {
        throw std::logic_error("A journal entry was given the parameter " + std::string(name) + " twice");
    }
    parameters.Set(name, std::move(value));
}
