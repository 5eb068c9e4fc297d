#pragma once

// Form classes and descriptions the reader's tests share.

#include "description/form_description.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace forms::testing {

// The main form class as the program must publish it, from the oracle's
// table of TForm1's fields and handlers.
[[nodiscard]] const PublishedForm& MainForm();

// The class a component's model is read for, as the description names it.
[[nodiscard]] inline std::string_view ClassNameOf(const ComponentModel& component) {
    return std::visit([](const auto& model) { return model.className; }, component);
}

// app/Unit1.layout as it is on disk (UTF-8).
[[nodiscard]] std::string MainFormLayout();

// A small form class: TForm1 with Edit1, Button1, Label1, XPManifest1 and the
// one handler Button1Click.
[[nodiscard]] const PublishedForm& SmallForm();

// The declarations of SmallForm's components, lines 1 to 5; a line added
// after it is line 6.
inline const std::string smallFormDeclarations =
    "Form1 is TForm1\n"
    "Edit1 is TEdit\n"
    "Button1 is TButton\n"
    "Label1 is TLabel\n"
    "XPManifest1 is TXPManifest\n";

}  // namespace forms::testing
