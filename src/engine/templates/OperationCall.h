#pragma once

#include <string>

#include "engine/base/Handles.h"

class Component;

/// An operation of some component, as a template names it: onTap="DiscardMenu.OnConfirm" means the nearest DiscardMenu,
/// and "@List.Select(2)" the component of the object List that declares Select. An argument is optional.
class OperationCall {
public:
    OperationCall() = default;
    OperationCall(Component* target, std::string operation, std::string argument = {});

    explicit operator bool() const { return target; }
    Component* Target() const { return target; }
    const std::string& Operation() const { return operation; }
    const std::string& Argument() const { return argument; }

    /// Does nothing when there is no target, or no longer.
    void Invoke() const;

private:
    Ref<Component> target;
    std::string operation;
    std::string argument;
};
