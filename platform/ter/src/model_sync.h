#pragma once
// The document model keeps the page header and footer as paragraphs of the text marked with their
// placement, and the page set-up on the first paragraph; the control edits and lays them out
// apart. These carry the two forms into each other around a transfer in the model's formats.

namespace ter {

class TerWindow;

// After the model's text was read: header and footer paragraphs move to their own documents and
// the page set-up is taken from the first paragraph.
void takeFromModel(TerWindow& window);

// The header and footer go into the model's text as marked paragraphs at its end, with the page
// set-up on its first paragraph; removeFromModel takes them out again.
void putIntoModel(TerWindow& window);
void removeFromModel(TerWindow& window);

// A transfer leaves the body's undo history as it found it: the steps that putIntoModel and
// removeFromModel added are undone (which changes nothing) and forgotten.
int undoSteps(const TerWindow& window);
void forgetStepsSince(TerWindow& window, int steps);

// Runs `use` (a writer) with the whole document in the model.
template <typename Use>
auto withControlInModel(TerWindow& window, Use use) {
    const int steps = undoSteps(window);
    putIntoModel(window);
    struct Restore {
        TerWindow& window;
        int steps;
        ~Restore() {
            removeFromModel(window);
            forgetStepsSince(window, steps);
        }
    } restore{window, steps};
    return use();
}

}  // namespace ter
