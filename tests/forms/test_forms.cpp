#include "test_forms.hpp"

#include "oracle/main_form.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace forms::testing {

const PublishedForm& MainForm() {
    static const PublishedForm form = [] {
        PublishedForm published{"TForm1", {}, {}};
        for (const oracle::Field& field : oracle::Fields) {
            published.fields.push_back({std::string(field.name), std::string(field.className)});
        }
        published.handlers.assign(oracle::Handlers.begin(), oracle::Handlers.end());
        return published;
    }();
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
