#include "test_forms.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace forms::testing {

const PublishedForm& MainForm() {
    static const PublishedForm form{
        "TForm1",
        {{"Edit1", "TEdit"}, {"Button1", "TButton"}, {"Button2", "TButton"}, {"XPManifest1", "TXPManifest"},
         {"Label1", "TLabel"}, {"Label2", "TLabel"}, {"Button3", "TButton"}, {"Button4", "TButton"},
         {"Label3", "TLabel"}, {"Label4", "TLabel"}, {"Label5", "TLabel"}},
        {"Button1Click", "Button2Click", "Button3Click", "Button4Click"},
    };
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
