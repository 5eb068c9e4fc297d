#include "Unit1.hpp"

#include "requirements/requirements.hpp"

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm("TForm1") {
#define TFORM1_PUBLISH(Class, Name) Publish(#Name, Name);
    TFORM1_COMPONENTS(TFORM1_PUBLISH)
#undef TFORM1_PUBLISH
#define TFORM1_PUBLISH_HANDLER(Name) PublishHandler(#Name, &TForm1::Name);
    TFORM1_HANDLERS(TFORM1_PUBLISH_HANDLER)
#undef TFORM1_PUBLISH_HANDLER
}

// A text that is no level leaves the values as they were, without a word.
void TForm1::Button1Click(forms::TObject* /*Sender*/) {
    const int level = requirements::FindLevel(Edit1->Text());
    if (level >= 0) {
        Label1->SetCaption(requirements::RequirementText(level));
    }
}

void TForm1::Button2Click(forms::TObject* /*Sender*/) {
    Label1->SetCaption("");
}

void TForm1::Button3Click(forms::TObject* /*Sender*/) {
    Label2->SetCaption(requirements::LegendText);
}

void TForm1::Button4Click(forms::TObject* /*Sender*/) {
    Label2->SetCaption("");
}
