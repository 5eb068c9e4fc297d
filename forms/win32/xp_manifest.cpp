#include "xp_manifest.hpp"

#include "setter_tables.hpp"

#include <windows.h>
#include <commctrl.h>

namespace forms {

static_assert(SetterTables<>::BindExactly(*FindComponentClass(TXPManifest::ClassName)),
              "TXPManifest stores no property, so its rules allow none");

TXPManifest::TXPManifest(std::string name) : TComponent(std::move(name)) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

}  // namespace forms
