#include "xp_manifest.hpp"

#include <windows.h>
#include <commctrl.h>

namespace forms {

TXPManifest::TXPManifest(const XPManifestModel& model) : TComponent(model.name) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

}  // namespace forms
