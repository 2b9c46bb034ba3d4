#pragma once

namespace game {

// Marks a node that may lead to several others; nothing tests it.
class IFSMEntityMultiOutput {
public:
    virtual ~IFSMEntityMultiOutput() = default;
};

}  // namespace game
