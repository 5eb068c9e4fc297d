#pragma once

// The main window: type a stone level, press Calculate, read what making a
// stone of that level takes; Show and Hide put a legend beside the values.

#include "Unit1_components.hpp"
#include "components.hpp"
#include "form.hpp"

class TForm1 : public forms::TForm {
public:
    // Created from the stored description, which sets all of them.
#define TFORM1_FIELD(Class, Name) forms::Class* Name = nullptr;
    TFORM1_COMPONENTS(TFORM1_FIELD)
#undef TFORM1_FIELD

    TForm1();

#define TFORM1_HANDLER(Name) void Name(forms::TObject* Sender);
    TFORM1_HANDLERS(TFORM1_HANDLER)
#undef TFORM1_HANDLER
};

extern TForm1* Form1;
