#pragma once

#include "control.hpp"

#include <string>

namespace forms {

// A single-line edit that selects its whole text whenever it receives the
// focus, with no limit on the length of its text.
class TEdit : public TControl {
public:
    using Model = EditModel;
    explicit TEdit(const EditModel& model);

    // The text as Windows-1251; see AnsiFromWide for characters it cannot hold.
    [[nodiscard]] std::string Text() const;

    void Notify(WORD code) override;

protected:
    void WindowCreated() override;
};

}  // namespace forms
