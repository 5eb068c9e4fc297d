#include "test_forms.hpp"

#include "Unit1_components.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace forms::testing {

const PublishedForm& MainForm() {
#define MAIN_FORM_FIELD(Class, Name) {#Name, #Class},
#define MAIN_FORM_HANDLER(Name) #Name,
    static const PublishedForm form{
        "TForm1",
        {TFORM1_COMPONENTS(MAIN_FORM_FIELD)},
        {TFORM1_HANDLERS(MAIN_FORM_HANDLER)},
    };
#undef MAIN_FORM_FIELD
#undef MAIN_FORM_HANDLER
    return form;
}

std::string MainFormLayout() {
    std::ifstream file(MAIN_FORM_LAYOUT, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " MAIN_FORM_LAYOUT);
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

const PublishedForm& SmallForm() {
    static const PublishedForm form{
        "TForm1",
        {{"Edit1", "TEdit"}, {"Button1", "TButton"}, {"Label1", "TLabel"}, {"XPManifest1", "TXPManifest"}},
        {"Button1Click"},
    };
    return form;
}

}  // namespace forms::testing
