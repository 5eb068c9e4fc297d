#pragma once

#include "component.hpp"

namespace forms {

// Stands for the application manifest that asks for version 6 of the common
// controls (the visual styles); the manifest itself is a resource of the
// program. With it, the system itself loads the common controls that draw the
// standard window classes, so the component has nothing to do at run time.
class TXPManifest : public TComponent {
public:
    static constexpr std::string_view ClassName = "TXPManifest";
    using TComponent::TComponent;
};

}  // namespace forms
