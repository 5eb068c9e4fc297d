#pragma once

// TForm1's components, each a class and a field name, in declaration order,
// and its event handlers: listed once, for the form (Unit1.hpp and Unit1.cpp)
// and for the reader's tests, which build without the window classes and
// read the description against what the form publishes. Plain preprocessor
// lists, so that each side expands them into its own kind of code.

#define TFORM1_COMPONENTS(COMPONENT) \
    COMPONENT(TEdit, Edit1)          \
    COMPONENT(TButton, Button1)      \
    COMPONENT(TButton, Button2)      \
    COMPONENT(TXPManifest, XPManifest1) \
    COMPONENT(TLabel, Label1)        \
    COMPONENT(TLabel, Label2)        \
    COMPONENT(TButton, Button3)      \
    COMPONENT(TButton, Button4)      \
    COMPONENT(TLabel, Label3)        \
    COMPONENT(TLabel, Label4)        \
    COMPONENT(TLabel, Label5)

#define TFORM1_HANDLERS(HANDLER)            \
    HANDLER(Button1Click) /* Calculate */ \
    HANDLER(Button2Click) /* Clear the values */ \
    HANDLER(Button3Click) /* Show the legend */ \
    HANDLER(Button4Click) /* Hide the legend */
