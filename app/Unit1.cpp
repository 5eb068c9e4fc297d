#include "Unit1.hpp"

#include "requirements/requirements.hpp"

TForm1* Form1 = nullptr;

// Each field and handler under the name the stored description gives it, the fields in the order
// the class declares them.
TForm1::TForm1() : TForm("TForm1") {
    Publish("Edit1", Edit1);
    Publish("Button1", Button1);
    Publish("Button2", Button2);
    Publish("XPManifest1", XPManifest1);
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("Button3", Button3);
    Publish("Button4", Button4);
    Publish("Label3", Label3);
    Publish("Label4", Label4);
    Publish("Label5", Label5);
    PublishHandler<&TForm1::Button1Click>(*this, "Button1Click");
    PublishHandler<&TForm1::Button2Click>(*this, "Button2Click");
    PublishHandler<&TForm1::Button3Click>(*this, "Button3Click");
    PublishHandler<&TForm1::Button4Click>(*this, "Button4Click");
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
