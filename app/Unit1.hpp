#pragma once

// The main window: type a stone level, press Calculate, read what making a
// stone of that level takes; Show and Hide put a legend beside the values.

#include "components.hpp"
#include "form.hpp"

class TForm1 : public forms::TForm {
public:
    // Created from the stored description, which sets all of them.
    forms::TEdit* Edit1 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TXPManifest* XPManifest1 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TButton* Button3 = nullptr;
    forms::TButton* Button4 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TLabel* Label5 = nullptr;

    TForm1();

    void Button1Click(forms::TObject* Sender);  // Calculate
    void Button2Click(forms::TObject* Sender);  // Clear the values
    void Button3Click(forms::TObject* Sender);  // Show the legend
    void Button4Click(forms::TObject* Sender);  // Hide the legend
};

extern TForm1* Form1;
