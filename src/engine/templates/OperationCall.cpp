#include "engine/templates/OperationCall.h"

#include "engine/scene/Shield.h"
#include "engine/templates/Fields.h"

OperationCall::OperationCall(Component* target, std::string operation, std::string argument)
    : target(target), operation(std::move(operation)), argument(std::move(argument)) {}

void OperationCall::Invoke() const {
    if (!target) {
        return;
    }
    // A copy: the operation may change the very call that made it.
    const OperationCall call = *this;
    Shielded(call.operation, call.target->Object(), [&] {
        Fields::Call(*call.target, call.operation, call.argument.empty() ? std::any() : std::any(call.argument));
    });
}
