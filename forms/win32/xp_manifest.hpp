#pragma once

#include "component.hpp"

namespace forms {

// Stands for the application manifest that asks for version 6 of the common
// controls (the visual styles); the manifest itself is a resource of the
// program. Creating one makes sure the common controls are initialised.
class TXPManifest : public TComponent {
public:
    static constexpr std::string_view ClassName = "TXPManifest";
    explicit TXPManifest(std::string name);
};

}  // namespace forms
