#pragma once

#include "component.hpp"
#include "description/form_model.hpp"

namespace forms {

// Stands for the application manifest that asks for version 6 of the common
// controls (the visual styles); the manifest itself is a resource of the
// program. Newer systems load those controls for the standard window classes
// from the manifest alone, but Windows XP draws them only when the program
// itself loads COMCTL32, so the component does that when it is created.
class TXPManifest : public TComponent {
public:
    using Model = XPManifestModel;
    explicit TXPManifest(const XPManifestModel& model);
};

}  // namespace forms
