#pragma once

#include <string>

namespace game {

// A parameter record that names another object template for its window class (one class, several looks).
class IUIOverridePrefabName {
public:
    virtual ~IUIOverridePrefabName() = default;
    // The template's name; empty: the class's own template.
    virtual const std::string& OverridePrefabName() const = 0;
};

}  // namespace game
