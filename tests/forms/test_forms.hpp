#pragma once

// Form classes and descriptions the reader's tests share.

#include "description/form_description.hpp"

#include <string>

namespace forms::testing {

// The main form class as the program publishes it, from TForm1's own list
// (app/Unit1_components.hpp).
[[nodiscard]] const PublishedForm& MainForm();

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
